#pragma once

#include "app/core/form_field.h"

#include <QObject>

// "/leave-requests": leave requests are not kept by the server yet, so the page and its form
// send nothing. The form's date stays for as long as the page is open; its comments and leave
// type go with the form.
class LeaveRequestsController : public QObject
{
    Q_OBJECT
public:
    explicit LeaveRequestsController(QObject *parent = nullptr);

    // The entries both choices offer until there is data behind them.
    static rule::Choices sampleChoices();

    ChoiceField staff{QStringLiteral("Staff"), rule::hint(QStringLiteral("Select Staff"))};
    FormGroup staffForm{staff};

    DateField leaveDate{QStringLiteral("Date"), rule::marked,
                        rule::hint(QStringLiteral("Select date"))};
};
