#pragma once

#include "app/core/form_field.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

// The start and the end of the work log being entered on "/task-details": kept while the page
// lives, so the dialog opened again shows them.
class TaskDetailsController : public QObject
{
    Q_OBJECT
public:
    explicit TaskDetailsController(QObject *parent = nullptr);

    TextField start{QStringLiteral("Start"), rule::hint(QStringLiteral("Select Date"))};
    TextField end{QStringLiteral("End"), rule::hint(QStringLiteral("Select Date"))};
    FormGroup times{start, end};

    // "05/03/2024 02:05PM": how a chosen moment is written into a field.
    static QString workLogText(const QDateTime &moment);
    // A day from 1 January 2023 to 31 December 2030, then a time; both chosen, written into
    // `field`. Cancelling either leaves it as it was.
    QCoro::Task<> pickInto(TextField *field, QPointer<QWidget> over);
};
