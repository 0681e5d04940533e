#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/activity_log_model.h"

#include <QWidget>

#include <functional>

class ResponsiveWidget;

// One page of the activity log grouped by day: a timeline on medium and large windows, a plain
// list on small ones. It reads `logs` (the screen's list, which must outlive it) and is redrawn
// whenever the list changes.
class ActivityLogsWidgetV2 : public QWidget
{
    Q_OBJECT
public:
    struct Day
    {
        QString title; // "05 March 2024"
        QList<ActivityLogModel> entries;
    };

    explicit ActivityLogsWidgetV2(const RxList<ActivityLogModel> &logs, QWidget *parent = nullptr);
    // The page of a server-paged log (the activity log screen's).
    explicit ActivityLogsWidgetV2(const api::PagedList<ActivityLogModel> &logs,
                                  QWidget *parent = nullptr);

    // Entries without a date left out; days in the order of their first entry, entries in list
    // order within a day.
    static QList<Day> groupByDay(const QList<ActivityLogModel> &logs);
    // "150.0 => 120.0"; a missing amount is the empty text.
    static QString amountsText(const ActivityLogModel &log);

    ResponsiveWidget *responsive() const { return m_responsive; }

private:
    void rebuild();
    QWidget *card(const ActivityLogModel &log, bool small) const;
    QWidget *smallLayout(QWidget *parent) const;
    QWidget *largeLayout(QWidget *parent) const;

    ActivityLogsWidgetV2(const RxBase &source, std::function<QList<ActivityLogModel>()> read,
                         QWidget *parent);

    std::function<QList<ActivityLogModel>()> m_logs;
    ResponsiveWidget *m_responsive = nullptr;
};
