#pragma once

#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/widgets/charts/share_pie.h"

// The leads' split: open, won and lost as shares of their sum, each slice titled "25.0%",
// with a legend under the pie ("Open (25.0%)").
class PieChartCrm : public SharePie
{
    Q_OBJECT
public:
    explicit PieChartCrm(QWidget *parent = nullptr);

    void setStats(const StageItemStats &stats);
};
