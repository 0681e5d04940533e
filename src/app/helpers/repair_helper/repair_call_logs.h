#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/stage_item_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>

#include <QCoroTask>

#include <optional>

class CustomDialogue;
class QWidget;

// A call with a job sheet's customer, kept as a follow-up log of the CRM tied to the sheet
// ("refType" "JobSheet", "refId" its id): logged new or corrected.
class RepairCallLogsController : public QObject
{
    Q_OBJECT
public:
    explicit RepairCallLogsController(QObject *parent = nullptr);

    static QStringList callDirections();
    static QStringList callOutcomes();

    Rx<bool> isEdit{false};
    JobSheetModel jobSheet;
    CrmFollowUpLogModel followUpLog;
    TextField customerNameText;
    // Chosen on the kit's calendar and clock, or typed "dd-MM-yyyy" and "HH:mm".
    DateField dateText;
    TimeField timeText;
    // "Incoming" or "Outgoing": the panel shows it as segments, not in a form.
    ChoiceField direction;
    ChoiceField outcome;
    MultiLineField descriptionText;
    FormGroup customerForm{customerNameText};
    FormGroup momentForm{dateText, timeText};
    FormGroup callForm{outcome, descriptionText};

    void setDateTimeHandler(const QDateTime &moment);
    void setData(const JobSheetModel &sheet, const std::optional<CrmFollowUpLogModel> &log);
    void resetData();
    // "Add Follow Up Log #<no>" or "Edit …".
    QString title() const;
    // The moment of the call chosen in the date and time; none while either is empty or a typed
    // text does not read.
    std::optional<QDateTime> moment() const;
    QByteArray body(const QDateTime &moment) const;
    // Checks, sends the add or the update; true once the server kept it (the dialog closes).
    QCoro::Task<bool> saveHandler();
};

// The panel docked at the right: a new call of `jobSheet`, or an edit of `editData`. The job
// sheet's page opens it with `showAddCallLogDialog(sheet, std::nullopt, this)`.
CustomDialogue *showAddCallLogDialog(const JobSheetModel &jobSheet,
                                     const std::optional<CrmFollowUpLogModel> &editData = {},
                                     QWidget *context = nullptr);
