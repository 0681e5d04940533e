#pragma once

#include "app/modules/hrm_landing/controllers/attendance_stats.h"

#include <QWidget>

class QVBoxLayout;

namespace charts {
class PieChart;
}

// Today's strength: present, absent and leave as shares of the total, with a legend under the
// pie. The slices keep their colours in every theme; the gaps between them are the panel's.
class PieChartHrm : public QWidget
{
    Q_OBJECT
public:
    explicit PieChartHrm(QWidget *parent = nullptr);

    void setStats(const AttendanceStats &stats);
    // The slices' titles and the legend's rows as drawn.
    QStringList sliceLabels() const;
    QStringList legend() const;

private:
    void refresh();

    charts::PieChart *m_chart = nullptr;
    QVBoxLayout *m_legend;
    AttendanceStats m_stats;
};
