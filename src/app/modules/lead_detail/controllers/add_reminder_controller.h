#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/reminder_model.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

// The reminder dialog's working copy: a new reminder (of a lead, when the opener gives its id)
// or a copy of the one edited, so that Cancel or a refused save leaves the listed one as it was.
class AddReminderController : public QObject
{
    Q_OBJECT
public:
    AddReminderController(bool isEdit, std::optional<ReminderModel> editData,
                          QObject *parent = nullptr);

    const bool isEdit;
    Rx<bool> isSaving{false};

    // "Lead", "Contact", "Task", "Project", "Meeting".
    static QStringList reminderTypes();

    TextField title{QStringLiteral("Title"), rule::marked};
    MultiLineField note{QStringLiteral("Note"), rule::lines(5)};
    ChoiceField type{QStringLiteral("Type"), rule::marked,
                     rule::hint(QStringLiteral("Select Reminder Type"))};
    DateField date{QStringLiteral("Date"), rule::marked};
    TimeField time{QStringLiteral("Time"), rule::marked};
    QuantityField notifyBefore{QStringLiteral("Notify Before (Minutes)"), rule::unsignedDecimal()};
    RxList<UserModel> toUsers;
    FormGroup form{title, note, type, date, time, notifyBefore};

    // "Add Reminder" or "Edit Reminder".
    QString dialogTitle() const;
    // The reminder as it would be sent now.
    ReminderModel reminderToSend() const;
    QByteArray body() const;
    // Checks what the dialog holds, then sends it: "Reminder Added" or "Reminder Updated" when
    // the server says it succeeded; true then. A text that makes no date, time or number is
    // told under its field and nothing is sent.
    QCoro::Task<bool> saveHandler();

private:
    ReminderModel m_reminder;
};
