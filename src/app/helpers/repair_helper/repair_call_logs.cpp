#include "app/helpers/repair_helper/repair_call_logs.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/json/codec.h"
#include "app/session/session_state.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ChoiceField::Choices choicesOf(const QStringList &texts)
{
    ChoiceField::Choices choices;
    for (const QString &text : texts)
        choices.append({text, text});
    return choices;
}

} // namespace

RepairCallLogsController::RepairCallLogsController(QObject *parent)
    : QObject(parent)
    , customerNameText(u"Customer"_s, rule::readOnly)
    , dateText(u"Date"_s, rule::hint(u"dd-MM-yyyy"_s))
    , timeText(u"Time"_s, rule::hint(u"HH:mm"_s))
    , direction(u"Call Type"_s, rule::choices(choicesOf(callDirections())), u"Incoming"_s)
    , outcome(u"Call Outcome"_s, rule::choices(choicesOf(callOutcomes())),
              rule::hint(u"Call Outcome"_s))
    , descriptionText(u"Description"_s, rule::lines(15))
{
    setDateTimeHandler(QDateTime::currentDateTime());
}

QStringList RepairCallLogsController::callDirections()
{
    return {u"Incoming"_s, u"Outgoing"_s};
}

QStringList RepairCallLogsController::callOutcomes()
{
    return {u"Answered"_s,       u"No Answer"_s,     u"Busy"_s,        u"Failed"_s,
            u"Out Of Network"_s, u"Not Available"_s, u"Wrong Number"_s};
}

void RepairCallLogsController::setDateTimeHandler(const QDateTime &moment)
{
    dateText = moment.date();
    // To the minute: the clock shows no seconds, and the call is logged as shown.
    timeText = QTime(moment.time().hour(), moment.time().minute());
}

void RepairCallLogsController::setData(const JobSheetModel &sheet,
                                       const std::optional<CrmFollowUpLogModel> &log)
{
    jobSheet = sheet;
    customerNameText = sheet.customer ? sheet.customer->name.value_or(QString()) : QString();
    if (!log)
        return;
    isEdit = true;
    followUpLog = *log;
    if (log->date)
        setDateTimeHandler(log->date->dateTime().toLocalTime());
    descriptionText = log->description.value_or(QString());
    outcome = log->outcome.value_or(QString());
    direction = log->direction.value_or(QString());
}

void RepairCallLogsController::resetData()
{
    jobSheet = JobSheetModel{};
    followUpLog = CrmFollowUpLogModel{};
    customerNameText = QString();
    dateText = QDate();
    timeText = QTime();
    descriptionText = QString();
    outcome = QString();
    direction = u"Incoming"_s;
}

QString RepairCallLogsController::title() const
{
    return (isEdit() ? u"Edit"_s : u"Add"_s) + u" Follow Up Log #"_s +
           jobSheet.jobSheetNo.value_or(QString());
}

std::optional<QDateTime> RepairCallLogsController::moment() const
{
    if (dateText.isEntryInvalid() || timeText.isEntryInvalid() || !dateText().isValid() ||
        !timeText().isValid())
        return std::nullopt;
    return QDateTime(dateText(), timeText());
}

QByteArray RepairCallLogsController::body(const QDateTime &when) const
{
    CrmFollowUpLogModel log;
    if (SessionState *session = SessionState::instance())
        log.location = session->selectedLocation().id.value_or(QString());
    log.customer = jobSheet.customer;
    log.refType = u"JobSheet"_s;
    log.refId = jobSheet.id.value_or(QString());
    log.type = u"call"_s;
    log.date = DateTimeValue::local(when);
    log.outcome = outcome();
    log.direction = direction();
    log.description = descriptionText();
    return codec::encodeBytes(codec::write(log));
}

QCoro::Task<bool> RepairCallLogsController::saveHandler()
{
    // A typed text that does not read leaves the value empty but is no missing choice: it is
    // named below.
    const bool dateMissing = !dateText().isValid() && !dateText.isEntryInvalid();
    const bool timeMissing = !timeText().isValid() && !timeText.isEntryInvalid();
    if (dateMissing || timeMissing || outcome().isEmpty() || direction().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Date, Time, Call Type and Call Outcome"_s);
        co_return false;
    }
    if (jobSheet.isInvoiced.value_or(false) &&
        !SessionState::granted({u"Modify Completed JobSheet"_s})) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return false;
    }
    const std::optional<QDateTime> when = moment();
    if (!when) {
        // A hand-typed value that does not read is named; nothing is sent.
        snackbarV2(AlertType::error, dateText.isEntryInvalid()
                                         ? u"Date does not read as dd-MM-yyyy"_s
                                         : u"Time does not read as HH:mm"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray sent = body(*when);
    const bool editing = isEdit();
    QCoro::Task<api::Result<bool>> sending =
        editing ? CrmServices::updateFollowUpLog(sent, followUpLog.id.value_or(QString()))
                : CrmServices::createFollowUpLog(sent);
    const api::Result<bool> kept = co_await std::move(sending);
    if (!kept)
        api::failureToast(kept.error());
    if (!self || !kept || !*kept)
        co_return false;
    snackbarV2(AlertType::success,
               editing ? u"Call Log Updated Successfully"_s : u"Call Log Added Successfully"_s);
    resetData();
    isEdit = false;
    co_return true;
}

CustomDialogue *showAddCallLogDialog(const JobSheetModel &jobSheet,
                                     const std::optional<CrmFollowUpLogModel> &editData,
                                     QWidget *context)
{
    // A controller of the panel's own: each opening starts from the present moment in add mode.
    auto *c = new RepairCallLogsController;
    c->setData(jobSheet, editData);
    auto *body = new QWidget;
    body->setObjectName(u"callLogForm"_s);
    c->setParent(body);
    auto *customer = new FormView(c->customerForm, body);
    customer->setMaxColumns(1);
    auto *moment = new FormView(c->momentForm, body);
    moment->setMaxColumns(2);
    auto *call = new FormView(c->callForm, body);
    call->setMaxColumns(1);
    const QStringList directions = RepairCallLogsController::callDirections();
    const QPointer<RepairCallLogsController> held(c);
    auto *callType = new SegmentedControlWithActions(
        QVariantList(directions.cbegin(), directions.cend()),
        int(directions.indexOf(c->direction())), [held, directions](int index) {
            if (held && index >= 0 && index < directions.size())
                held->direction = directions[index];
        });
    callType->setObjectName(u"callType"_s);
    QObject::connect(&c->direction, &FieldBase::valueChanged, callType,
                     [held, callType, directions] {
                         if (held)
                             callType->setSelectedIndex(int(directions.indexOf(held->direction())));
                     });
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(customer);
    column->addWidget(ui::divider());
    column->addWidget(moment);
    column->addWidget(ui::divider());
    column->addWidget(new FormChildWithTitle(callType, c->direction.label(), true, body));
    column->addWidget(call);
    column->addStretch(1);
    const QPointer<RepairCallLogsController> guard(held);
    return DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}
