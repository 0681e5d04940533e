#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_status_model.h"
#include "app/routes/arguments/repairs.h"
#include "app/widgets/custom_stepper_widget.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// One job sheet as its page shows it: the sheet read by the id its route was opened with, the
// steps of its status history, and the business's repair settings read once.
class RepairDetailsController : public QObject
{
    Q_OBJECT
public:
    // Without arguments (or without an id) nothing is loaded and the page shows the empty sheet.
    explicit RepairDetailsController(std::optional<route_args::RepairDetails> arguments);
    // Reads the route's arguments from the page on top.
    RepairDetailsController();

    // Only the latest load's reply applies; a failed one keeps the sheet shown.
    api::SingleRecord<JobSheetModel> jobSheet;
    RepairModuleSettings repairSettings;
    RxList<CustomStepperDataModel> statusSteps;

    // Loads the sheet of `id` again (after an action changed it).
    void getJobSheetData(const QString &id);
    // "Added" on the sheet's creation day, then one step per status change in its order. A step
    // is done when it comes before the latest change into the sheet's current status, and that
    // change is the current step: a sheet moved back to an earlier status shows where it is now,
    // not where the status stands among the masters.
    void generateStatusLogData();

    bool isFeatureEnabledChecker(const QString &key) const;
    // A caption of the business's (an empty one kept as set), else `fallback`: the same rule
    // as the job-sheet list's, read from the same settings.
    QString label(QString RepairLabels::*key, const QString &fallback) const;
    QString jobSheetLabel() const;
    QString checkListLabel() const;
    QString qualityCheckLabel() const;
    QString attachmentsLabel() const;

    // The status masters of the session (none when the repairs have not loaded them).
    static QList<RepairStatusModel> statuses();
    // Whether the sheet's status is one of the masters: the chip is left out otherwise.
    bool hasKnownStatus() const;
    // The colour the sheet's status is drawn in (the default for an unknown one).
    QColor statusColor() const;
    // The id the page's actions reload with (empty for none).
    QString sheetId() const;
    // Loads the shown sheet again, as each action does once it reports completion.
    void reload();
    // The icon of a device type, by its name in any case; anything unknown is "other".
    static QString getDeviceTypeImage(const QString &type);

    // The headings of the sheet's logs and follow-ups: "Today", "Yesterday" by the calendar day
    // (across a month's or a year's end), else "dd MMMM yyyy"; "N/A" without a date.
    static QString getDateLabel(const std::optional<DateTimeValue> &date,
                                const QDate &today = QDate::currentDate());
    // The sheet's log entries grouped by day: the newest day first, the newest entry first in it.
    // Entries without a date are left out.
    static QList<QList<RepairLogModel>> logGroups(const QList<RepairLogModel> &logs);
    // The follow-ups grouped by day in the order sent, the newest entry first within a day.
    static QList<QList<CrmFollowUpLogModel>> followUpGroups(const QList<CrmFollowUpLogModel> &logs);

private:
    QString m_id;
};
