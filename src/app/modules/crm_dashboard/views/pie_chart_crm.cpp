#include "app/modules/crm_dashboard/views/pie_chart_crm.h"

#include "app/theme/crm_tones.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

PieChartCrm::PieChartCrm(QWidget *parent)
    : SharePie({.legendName = u"crmLegend"_s, .top = 12, .legendBottom = 12, .legendGap = 4},
               &CrmDashboardController::percent, parent)
{
    setObjectName(u"pieChartCrm"_s);
}

void PieChartCrm::setStats(const StageItemStats &stats)
{
    // The shares are of open, won and lost together, not of every lead counted.
    setParts({{u"Open"_s, stats.openCount, [] { return ThemeHelper::roles().primary; }},
              {u"Won"_s, stats.wonCount, [] { return QColor::fromRgba(CrmTone::wonSlice); }},
              {u"Lost"_s, stats.lostCount, [] { return QColor::fromRgba(CrmTone::lostSlice); }}},
             stats.totalCount);
}
