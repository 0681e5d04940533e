#include "app/modules/day_register/controllers/day_register_controller.h"

#include "app/modules/day_register/controllers/add_day_register_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using grid::GridColumn;
using grid::GridValue;

namespace {

std::optional<QString> registerLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id : std::nullopt;
}

QString registerDayText(const std::optional<DateTimeValue> &date)
{
    if (!date || !date->isValid())
        return {};
    return formatting::date(date->dateTime(), day_register::datePattern);
}

std::optional<QDate> registerFilterDay(const QString &text)
{
    if (text.size() != 10)
        return std::nullopt;
    const std::optional<QDateTime> parsed = formatting::parseDate(text);
    return parsed ? std::optional(parsed->date()) : std::nullopt;
}

// A balance text of the dialogs: blank reads as 0, anything but a number is refused.
std::optional<double> dialogBalance(const QString &text)
{
    const NumberRead<double> read = getDoubleFromInputController(text);
    if (!read.ok()) {
        snackbarV2(AlertType::error, day_register::invalidBalance.toString());
        return std::nullopt;
    }
    return read.value();
}

} // namespace

DayRegisterController::DayRegisterController(QObject *parent)
    : QObject(parent)
{}

bool DayRegisterController::canViewRegisters()
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck(day_register::viewPermissions);
}

QString DayRegisterController::startDateText(const DayRegisterModel &record)
{
    return registerDayText(record.startDate);
}

QString DayRegisterController::endDateText(const DayRegisterModel &record)
{
    const QString day = registerDayText(record.endDate);
    return day.isEmpty() ? day_register::notClosedYet.toString() : day;
}

grid::RecordColumns<DayRegisterModel> DayRegisterController::getTableHead()
{
    const auto column = [](QString title, QString field, double width, bool frozen = false) {
        GridColumn c;
        c.title = std::move(title);
        c.field = std::move(field);
        c.width = width;
        c.minWidth = width;
        c.alignment = Qt::AlignCenter;
        c.frozen = frozen;
        return c;
    };
    const auto number = [](GridColumn c, QString pattern) {
        c.type = grid::ColumnType::number;
        c.pattern = std::move(pattern);
        return c;
    };
    const auto amount = [](const std::optional<double> &value) {
        return value ? GridValue(*value) : GridValue();
    };
    GridColumn id = column(u"ID"_s, u"id"_s, 10, true);
    id.hidden = true;
    id.alignment = Qt::AlignLeft;
    grid::RecordColumns<DayRegisterModel> columns;
    columns.add(id, [](const DayRegisterModel &r) { return GridValue(r.id.value_or(QString())); })
        .add(number(column(u"S/n"_s, u"sn"_s, 10, true), u"#,###"_s))
        .add(column(u"Start Date"_s, u"startDate"_s, 25, true),
             [](const DayRegisterModel &r) { return GridValue(startDateText(r)); })
        .add(column(u"End Date"_s, u"endDate"_s, 25, true),
             [](const DayRegisterModel &r) { return GridValue(endDateText(r)); })
        .add(number(column(u"Opening"_s, u"open"_s, 20), u"#,###.##"_s),
             [amount](const DayRegisterModel &r) { return amount(r.openingBalance); })
        .add(number(column(u"Closing"_s, u"close"_s, 20), u"####"_s),
             [amount](const DayRegisterModel &r) { return amount(r.closingBalance); })
        .add(column(u"Added By"_s, u"addedBy"_s, 25),
             [](const DayRegisterModel &r) {
                 return r.addedBy && r.addedBy->name ? GridValue(*r.addedBy->name) : GridValue();
             })
        .add(number(column(u"•••"_s, u"action"_s, 20), u"#,###.##"_s),
             [](const DayRegisterModel &) { return GridValue(QString()); });
    return columns;
}

void DayRegisterController::onInit()
{
    QCoro::connect(getRegisters(), this, [] {});
}

QCoro::Task<void> DayRegisterController::getRegisters()
{
    if (!canViewRegisters())
        co_return;
    QPointer self(this);
    isLoading = true;
    api::Result<QList<DayRegisterModel>> loaded =
        api::failureToast(co_await PosServices::getDayRegisters());
    if (!self)
        co_return;
    if (loaded)
        registers.assign(withinDateRange(*loaded));
    else
        snackbarV2(AlertType::error, day_register::loadFailed.toString());
    isLoading = false;
    Q_EMIT registersLoaded();
}

// Registers without a start date cannot be placed in a range, so a range leaves them out.
QList<DayRegisterModel>
DayRegisterController::withinDateRange(const QList<DayRegisterModel> &all) const
{
    const std::optional<QDate> from = registerFilterDay(fromDateController());
    const std::optional<QDate> to = registerFilterDay(toDateController());
    if (!from && !to)
        return all;
    QList<DayRegisterModel> kept;
    for (const DayRegisterModel &record : all) {
        if (!record.startDate || !record.startDate->isValid())
            continue;
        const QDate day = record.startDate->dateTime().date();
        if ((!from || day >= *from) && (!to || day <= *to))
            kept.append(record);
    }
    return kept;
}

void DayRegisterController::choosePageSize(const QString &choice)
{
    if (!day_register::pageSizeChoices.contains(choice))
        return;
    pageSize = choice == day_register::allRows ? int(registers.size()) : choice.toInt();
    pageSizeChoice = choice;
}

void DayRegisterController::setDateRange(const QString &from, const QString &to)
{
    fromDateController = from;
    toDateController = to;
    dateLabel.refresh();
}

QString DayRegisterController::dateRangeText() const
{
    if (fromDateController().isEmpty() || toDateController().isEmpty())
        return {};
    return u'(' + fromDateController() + u" to "_s + toDateController() + u')';
}

QCoro::Task<void> DayRegisterController::filterHandler()
{
    return getRegisters();
}

QCoro::Task<void> DayRegisterController::resetHandler()
{
    setDateRange({}, {});
    return getRegisters();
}

void DayRegisterController::editHandler(const DayRegisterModel &record)
{
    PageStack::push(routes::addDayRegister.toString(),
                    AddDayRegisterController::routeArguments(record));
}

QCoro::Task<void> DayRegisterController::openRegister()
{
    const std::optional<double> balance = dialogBalance(openingBalanceController());
    if (!balance)
        co_return;
    DayRegisterModel body;
    body.location = registerLocationId().value_or(QString());
    body.openingBalance = *balance;
    // Nothing of the controller is touched after this: it may be gone by then.
    co_await openWith(std::move(body));
}

QCoro::Task<void> DayRegisterController::closeRegister()
{
    const std::optional<double> balance = dialogBalance(closingBalanceController());
    if (!balance)
        co_return;
    DayRegisterModel body;
    body.id = DayRegisterStore::instance()->dayRegister().id;
    body.location = registerLocationId();
    body.closingBalance = *balance;
    co_await closeWith(std::move(body));
}

QCoro::Task<bool> DayRegisterController::openWith(DayRegisterModel body)
{
    api::Result<std::optional<DayRegisterModel>> opened =
        api::failureToast(co_await PosServices::openDayRegister(body));
    if (!opened)
        co_return false;
    // Opened, but the reply names no register: the server's open register is asked for, so the
    // till does not stay shut on this side while it is open on the server.
    if (!opened->has_value())
        opened = api::failureToast(co_await PosServices::getDayRegister());
    if (opened && opened->has_value())
        DayRegisterStore::instance()->dayRegister = **opened;
    co_return true;
}

QCoro::Task<bool> DayRegisterController::closeWith(DayRegisterModel body)
{
    // Only the open register is ever closed; without one there is nothing to send.
    if (!body.id)
        co_return false;
    const api::Result<boost::json::object> closed =
        api::failureToast(co_await PosServices::closeDayRegister(body));
    if (!closed)
        co_return false;
    Rx<DayRegisterModel> &current = DayRegisterStore::instance()->dayRegister;
    if (current().id == body.id)
        current = DayRegisterModel{};
    co_return true;
}
