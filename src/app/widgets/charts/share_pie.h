#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace charts {
class PieChart;
}

// A few counts as shares of their total: a pie whose slices are titled with their share
// ("25.0%") and a legend under it ("Open (25.0%)"). The colours are read again when the theme
// changes; the gaps between the slices are the panel's.
class SharePie : public QWidget
{
    Q_OBJECT
public:
    struct Part
    {
        QString name;
        qint64 count = 0;
        std::function<QColor()> colour;
    };
    struct Look
    {
        QString legendName; // the object name of each legend text
        int top = 12;       // the room above the pie
        int legendBottom = 12;
        int legendGap = 4; // between a legend's square and its text
    };
    // `percent` writes a count's share of the total ("25.0").
    SharePie(Look look, std::function<QString(qint64, qint64)> percent, QWidget *parent = nullptr);

    void setParts(QList<Part> parts, qint64 total);
    // The slices' titles and the legend's rows as drawn.
    QStringList sliceLabels() const;
    QStringList legend() const;

private:
    void refresh();

    Look m_look;
    std::function<QString(qint64, qint64)> m_percent;
    charts::PieChart *m_chart = nullptr;
    QVBoxLayout *m_legend;
    QList<Part> m_parts;
    qint64 m_total = 0;
};
