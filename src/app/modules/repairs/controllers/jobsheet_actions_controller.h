#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/repair_status_model.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

// What the status and servicer dialogs of a job sheet work on, kept while "/repairs" stands so
// that each opening starts from the sheet it was given: the sheet, the log being written, the
// chosen status and servicer, the comment and the attachments.
//
// "Change Servicer" works on a copy: the servicer chosen reaches `jobSheet` only once the server
// kept it, so Cancel or a refusal leaves the sheet as it was.
class JobsheetActionsController : public QObject
{
    Q_OBJECT
public:
    JobsheetActionsController();

    // The servicer dialog's fields: a service-staff picker and a four-line note.
    PickerField<UserModel> servicerText;
    MultiLineField commentText;
    const FormGroup &servicerForm() const { return m_servicerForm; }

    // The sheet the dialog opens on, its servicer shown.
    void setData(const JobSheetModel &sheet);
    void resetData();
    // {"_id": the sheet's, "technician": the servicer's id or null, "comment": the note}.
    QByteArray technicianBody() const;
    // "You Are Not Authorized For This" without "Assign Technician", or on an invoiced sheet
    // without "Modify Completed JobSheet"; then the PATCH, "Technician Assigned" and true once
    // the server kept it (the servicer then set on the sheet).
    QCoro::Task<bool> chnageTechnicianHandler();

    Rx<JobSheetModel> jobSheet;
    Rx<RepairLogModel> statusLog;
    Rx<bool> isSaving{false};
    Rx<QString> statusController;
    Rx<RepairStatusModel> selectedStatus;
    Rx<QString> commentController;
    Rx<QString> technicianController;
    RxList<MediaModel> attachments;

private:
    FormGroup m_servicerForm;
};
