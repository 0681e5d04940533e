#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QWidget>

#include <functional>

// A job sheet's log entries grouped by day, the newest day and entry first, under a heading of
// the day ("Today", "Yesterday" or the date). A status change carries an edit button (`edit`);
// entries without a date are left out, and with none left the list says so.
class StatusChangeLogWidget : public QWidget
{
    Q_OBJECT
public:
    StatusChangeLogWidget(const QList<RepairLogModel> &logs, bool small,
                          std::function<void(const RepairLogModel &)> edit,
                          QWidget *parent = nullptr);
};

// The sheet's follow-up calls grouped by day in the order sent, the newest call first within a
// day. Each call's edit button opens it for correcting (`edit`); without `edit` it is greyed.
class FollowupLogWidget : public QWidget
{
    Q_OBJECT
public:
    FollowupLogWidget(const QList<CrmFollowUpLogModel> &logs, bool small,
                      std::function<void(const CrmFollowUpLogModel &)> edit = {},
                      QWidget *parent = nullptr);
};
