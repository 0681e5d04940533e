#include "app/modules/hrm_landing/widgets/pie_chart_hrm.h"

#include "app/theme/hrm_tones.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

PieChartHrm::PieChartHrm(QWidget *parent)
    : SharePie({.legendName = u"hrmLegend"_s,
                .top = 18,
                .legendBottom = 18,
                .legendGap = ui::space::tight},
               &hrm_attendance::percent, parent)
{
    setObjectName(u"pieChartHrm"_s);
}

void PieChartHrm::setStats(const AttendanceStats &stats)
{
    setParts({{u"Present"_s, stats.present, [] { return QColor::fromRgba(HrmTone::presentSlice); }},
              {u"Absent"_s, stats.absent, [] { return QColor::fromRgba(HrmTone::absentSlice); }},
              {u"Leave"_s, stats.leave, [] { return QColor::fromRgba(HrmTone::leaveSlice); }}},
             stats.total);
}
