#pragma once

#include "app/data/models/project_dashboard_data_model.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace charts {
class PieChart;
}
class QVBoxLayout;

// The projects' strength: a slice for each share above 0, in the order given, coloured by its
// colour's name (the theme's primary colour for a name it does not know) and labelled with the
// share to one decimal; under the pie a legend row per slice, "Completed (40.0%)". The slice
// under the pointer is drawn enlarged.
class PieChartProject : public QWidget
{
    Q_OBJECT
public:
    explicit PieChartProject(QWidget *parent = nullptr);

    void setEntries(const QList<project_dashboard::PercentageWise> &entries);

    // What is drawn, slice by slice: the labels on the slices, their colours, the legend's rows.
    QStringList sliceLabels() const;
    QList<QColor> sliceColours() const { return m_colours; }
    QStringList legendTexts() const { return m_legend; }
    // The slice drawn enlarged, -1 for none; a touch on the index-th drawn slice.
    int touchedIndex() const;
    void touch(int index);

    // "40.0%" of 40.
    static QString shareText(double percentage);

private:
    void redraw();

    charts::PieChart *m_chart = nullptr;
    QVBoxLayout *m_legendRows = nullptr;
    QList<project_dashboard::PercentageWise> m_entries;
    QList<QColor> m_colours;
    QStringList m_labels;
    QStringList m_legend;
};
