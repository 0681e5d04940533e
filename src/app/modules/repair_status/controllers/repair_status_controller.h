#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_status_model.h"

#include <QObject>

#include <QCoroTask>

// The business's repair statuses, kept from sign-in until logout: the job-sheet screens find a
// status by name here (its colour, whether it closes the job, its attachment rule and WhatsApp
// text) and fill their status pickers from it. In the server's order; never sorted here.
class RepairStatusController : public QObject
{
    Q_OBJECT
public:
    explicit RepairStatusController(QObject *parent = nullptr);

    api::RecordList<RepairStatusModel> repairStatusList;

    // Loads the statuses; the start-up step "Repair Status Master" follows the load. A failed
    // load keeps the list it had. Completes once the load is over.
    QCoro::Task<> getData();
    // Asks "Are you sure you want to delete this item?", deletes the status of `id` and loads the
    // list again; No sends nothing.
    QCoro::Task<> deleteHandler(QString id);

    // The nine status types, in the order the form offers them.
    static const QStringList &repairStatusTypes();
    // Keeps `field`'s choices the session's statuses by name, an unnamed one shown "N/A", for as
    // long as `context` lives: now, and whenever the list changes. Nothing without the session's
    // statuses.
    static void offerNames(ChoiceField &field, QObject *context);
    static const QString stepName;
};

// The status form's working copy: the record being added or edited, copied from the list, so
// that Cancel leaves the list as it was; the list sees the edit only once the server has it.
class AddRepairStatusController : public QObject
{
    Q_OBJECT
public:
    // A new status: sort order 0, not final, an attachment rule with everything off and 0.
    explicit AddRepairStatusController(QObject *parent = nullptr);
    // An edit of `status`.
    explicit AddRepairStatusController(const RepairStatusModel &status, QObject *parent = nullptr);

    const bool isEdit;
    TextField name{QStringLiteral("Name"), rule::required};
    ChoiceField type{QStringLiteral("Type"), rule::hint(QStringLiteral("Please select type"))};
    // Digits only; what is typed is the number sent.
    WholeNumberField sortOrder{QStringLiteral("Sort Order"), rule::required,
                               rule::filter(QStringLiteral("[0-9]*"))};
    CheckField isCompleted{QStringLiteral("Final/Closed")};
    CheckField isInvoicable{QStringLiteral("Allow")};
    CheckField isAutoAssigedOnInvoicing{QStringLiteral("Auto Assign")};
    CheckField attachmentsEnabled{QStringLiteral("Enabled")};
    CheckField attachmentsMandatory{QStringLiteral("Mandatory")};
    CheckField attachmentsCameraOnly{QStringLiteral("Camera Only")};
    WholeNumberField attachmentsMin{QStringLiteral("Min (No of Attachments)"), rule::required,
                                    rule::filter(QStringLiteral("[0-9]*"))};
    WholeNumberField attachmentsMax{QStringLiteral("Max (No of Attachments)"), rule::required,
                                    rule::filter(QStringLiteral("[0-9]*"))};
    MultiLineField templateText{QStringLiteral("WhatsApp Template Local"), rule::lines(5)};
    // The stored colour text; empty while none was picked (sent as null).
    Rx<QString> color;
    // A status read without an attachment rule keeps none: its controls stay off and disabled.
    const bool hasAttachments;

    // What the form shows around the note, the colour button and the placeholder button;
    // `form` checks them all.
    FormGroup nameForm{name};
    FormGroup typeForm{type};
    FormGroup restForm{sortOrder,
                       isCompleted,
                       FormSection{QStringLiteral("Invocing Rules")},
                       isInvoicable,
                       isAutoAssigedOnInvoicing,
                       FormSection{QStringLiteral("Attachments Control")},
                       attachmentsEnabled,
                       attachmentsMandatory,
                       attachmentsCameraOnly,
                       attachmentsMin,
                       attachmentsMax,
                       FormSection{QString()},
                       templateText};
    // The whole form, top to bottom, under its boxes' titles.
    FormGroup form{name,
                   type,
                   sortOrder,
                   isCompleted,
                   FormSection{QStringLiteral("Invocing Rules")},
                   isInvoicable,
                   isAutoAssigedOnInvoicing,
                   FormSection{QStringLiteral("Attachments Control")},
                   attachmentsEnabled,
                   attachmentsMandatory,
                   attachmentsCameraOnly,
                   attachmentsMin,
                   attachmentsMax,
                   FormSection{QString()},
                   templateText};

    // "Edit Status" or "Add Status".
    QString title() const;
    // The colour the button and the picker start at: the stored one, else "0xFF7c5ee9".
    QString shownColor() const;
    // One placeholder after what is typed, behind a space (" $phone" on an empty template).
    void addPlaceholder(const QString &placeholder);
    // The record as the form makes it, its eleven keys in the server's order.
    QByteArray body() const;
    // Checks the form ("This field can't be empty" under an empty required field, nothing sent)
    // and sends it; true when the server kept it: "Success", and the session's list loads again.
    QCoro::Task<bool> addRepairStatusHandler();

    static constexpr QStringView defaultColor = u"0xFF7c5ee9";

private:
    void fill(const RepairStatusModel &status);
    void followEnabled();

    RepairStatusModel m_status;
};
