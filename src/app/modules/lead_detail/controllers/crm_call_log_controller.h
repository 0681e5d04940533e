#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// The call log dialog's working copy: a new call of the lead, at the present moment, or a copy
// of the entry edited (its type, customer and author kept), so that Cancel or a refused save
// leaves the listed entry as it was.
class CrmCallLogController : public QObject
{
    Q_OBJECT
public:
    CrmCallLogController(const StageItemModel &lead, std::optional<CrmFollowUpLogModel> editData,
                         QObject *parent = nullptr);

    const bool isEdit;
    Rx<bool> isSaving{false};

    static QStringList callDirections();
    static QStringList callOutcomes();

    TextField customer{QStringLiteral("Customer"), rule::readOnly};
    DateField date{QStringLiteral("Date"), rule::marked};
    TimeField time{QStringLiteral("Time"), rule::marked};
    ChoiceField direction{QStringLiteral("Call Type"), rule::marked};
    ChoiceField outcome{QStringLiteral("Call Outcome"), rule::marked};
    MultiLineField description{QStringLiteral("Description"), rule::lines(15)};
    FormGroup form{customer, date, time, direction, outcome, description};

    // "Add Follow Up Log" or "Edit Follow Up Log".
    QString dialogTitle() const;
    CrmFollowUpLogModel logToSend() const;
    QByteArray body() const;
    // Checks and sends the entry: "Call Log Added Successfully" or "Call Log Updated
    // Successfully" when the server says it succeeded; true then. A date or time that does not
    // read is told under its field, nothing is sent and the dialog stays usable.
    QCoro::Task<bool> saveHandler();

private:
    CrmFollowUpLogModel m_log;
};
