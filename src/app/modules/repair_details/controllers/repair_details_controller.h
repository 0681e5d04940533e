#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/job_sheet_model.h"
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
    // The icon of a device type, by its name in any case; anything unknown is "other".
    static QString getDeviceTypeImage(const QString &type);

private:
    QString m_id;
};
