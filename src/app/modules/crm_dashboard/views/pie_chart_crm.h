#pragma once

#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"

#include <QWidget>

class QVBoxLayout;

namespace charts {
class PieChart;
}

// The leads' split: open, won and lost as shares of their sum, each slice titled "25.0%",
// with a legend under the pie ("Open (25.0%)"). The gaps between the slices are the panel's.
class PieChartCrm : public QWidget
{
    Q_OBJECT
public:
    explicit PieChartCrm(QWidget *parent = nullptr);

    void setStats(const StageItemStats &stats);
    QStringList sliceLabels() const;
    QStringList legend() const;

private:
    void refresh();

    charts::PieChart *m_chart = nullptr;
    QVBoxLayout *m_legend;
    StageItemStats m_stats;
};
