#pragma once

#include "app/core/rx.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/repair_status_model.h"

#include <QObject>

// What the status and servicer dialogs of a job sheet work on, kept while "/repairs" stands so
// that each opening starts from the sheet it was given: the sheet, the log being written, the
// chosen status and servicer, the comment and the attachments.
class JobsheetActionsController : public QObject
{
    Q_OBJECT
public:
    Rx<JobSheetModel> jobSheet;
    Rx<RepairLogModel> statusLog;
    Rx<bool> isSaving{false};
    Rx<QString> statusController;
    Rx<RepairStatusModel> selectedStatus;
    Rx<QString> commentController;
    Rx<QString> technicianController;
    RxList<MediaModel> attachments;
};
