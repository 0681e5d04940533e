#pragma once

#include "app/data/api/single_record.h"
#include "app/data/models/crm_dashboard_model.h"

#include <QObject>

// The split of the leads the pie shows; `totalCount` is the sum of the other three.
struct StageItemStats
{
    qint64 openCount = 0;
    qint64 wonCount = 0;
    qint64 lostCount = 0;
    qint64 totalCount = 0;
};

// "/crm-dashboard" and the CRM landing's Dashboard tab: the business's CRM totals as the server
// counts them, loaded when made and again each time the tab is chosen. Only the latest load is
// shown; a failed one keeps the figures shown so far.
class CrmDashboardController : public QObject
{
    Q_OBJECT
public:
    explicit CrmDashboardController(QObject *parent = nullptr);

    api::SingleRecord<CrmDashboardModel> dashboardData;

    void getData();
    StageItemStats stageItemStats() const;
    const QList<CrmContactModel> &recentContacts() const { return dashboardData().recentContacts; }

    // One counter card: its title, the reply's figure, its icon and its colours on a large
    // and a small window.
    struct Counter
    {
        QString title;
        qint64 value = 0;
        QString icon;
        QRgb large;
        QRgb small;
    };
    QList<Counter> counters() const;

    // "25.0": `count` as a share of `total`, one decimal; "0.0" for no total.
    static QString percent(qint64 count, qint64 total);
};
