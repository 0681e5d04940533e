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
    // The status dialog's fields: "Select Status" over the status masters (a pick runs
    // chooseStatus) and the same note.
    ChoiceField statusChoice;
    const FormGroup &statusForm() const { return m_statusForm; }

    // The sheet the dialog opens on, its servicer and status shown. A "StatusChangeLog" entry as
    // `editData` opens that entry for editing: its status, note and attachments; any other entry
    // is ignored.
    void setData(const JobSheetModel &sheet,
                 const std::optional<RepairLogModel> &editData = std::nullopt);
    void resetData();

    // The statuses the sheet may move to: the business's status masters, in their order.
    QList<RepairStatusModel> statusMasters() const;
    // A status picked in "Select Status": its master's rule now applies and the attachments
    // gathered so far are dropped (they were taken for the other status).
    void chooseStatus(const QString &name);
    // {"_id": the edited entry's or null, "status", "comment", "attachments": the media ids}.
    QByteArray statusBody() const;
    // The checks in order (the right, another user's entry, an invoiced sheet, the status's
    // attachment rule), each refusal told and nothing sent; then the PATCH, the customer's
    // WhatsApp notice, "Status Changed", the controller emptied and true once the server kept it.
    // A refusal keeps everything entered.
    QCoro::Task<bool> changeStatusHandler();
    // "Please Select Image First" for no path; else the file is stored in the "jobsheet" folder
    // and its record appended to the attachments. A failed upload adds nothing.
    QCoro::Task<> imageUploadHandler(QString path);
    // {"_id": the sheet's, "technician": the servicer's id or null, "comment": the note}.
    QByteArray technicianBody() const;
    // "You Are Not Authorized For This" without "Assign Technician", or on an invoiced sheet
    // without "Modify Completed JobSheet"; then the PATCH, "Technician Assigned" and true once
    // the server kept it (the servicer then set on the sheet).
    QCoro::Task<bool> chnageTechnicianHandler();

    Rx<JobSheetModel> jobSheet;
    // The entry being edited; no `_id` for a new change.
    Rx<RepairLogModel> editLog;
    Rx<bool> isSaving{false};
    // The chosen status's name; the sheet's own status until one is picked.
    Rx<QString> statusText;
    // The master of the picked status; empty (no rule) until a status is picked or an entry
    // is edited.
    Rx<RepairStatusModel> selectedStatus;
    RxList<MediaModel> attachments;

private:
    FormGroup m_servicerForm;
    FormGroup m_statusForm;
};
