#pragma once

#include "app/modules/hrm_landing/controllers/attendance_stats.h"
#include "app/widgets/charts/share_pie.h"

// Today's strength: present, absent and leave as shares of the total, with a legend under the
// pie. The slices keep their colours in every theme.
class PieChartHrm : public SharePie
{
    Q_OBJECT
public:
    explicit PieChartHrm(QWidget *parent = nullptr);

    void setStats(const AttendanceStats &stats);
};
