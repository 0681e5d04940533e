#include "app/modules/day_register/controllers/day_register_controller.h"

#include "app/modules/day_register/controllers/add_day_register_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using grid::ColumnType;
using grid::GridValue;

namespace {

std::optional<QString> registerLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id : std::nullopt;
}

QString registerDayText(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? formatting::date(date->dateTime(), day_register::datePattern)
                                   : QString();
}

// Registers without a start date cannot be placed in a range, so a range leaves them out.
bool startsWithin(const DayRegisterModel &record, const QDate &from, const QDate &to)
{
    const QDate day = record.startDate && record.startDate->isValid()
                          ? record.startDate->dateTime().date()
                          : QDate();
    return (!from.isValid() && !to.isValid()) ||
           (day.isValid() && (!from.isValid() || day >= from) && (!to.isValid() || day <= to));
}

// A balance text of the dialogs: blank reads as 0, anything but a number is refused.
std::optional<double> dialogBalance(const QString &text)
{
    const NumberRead<double> read = getDoubleFromInputController(text);
    if (read.ok())
        return read.value();
    snackbarV2(AlertType::error, day_register::invalidBalance.toString());
    return std::nullopt;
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

grid::RecordColumns<DayRegisterModel> DayRegisterController::getTableHead()
{
    const Qt::Alignment centre = Qt::AlignCenter;
    grid::RecordColumns<DayRegisterModel> columns;
    columns.add(grid::idColumn(10), &DayRegisterModel::id)
        .add(grid::serialColumn(10))
        .add({.title = u"Start Date"_s,
              .field = u"startDate"_s,
              .width = 25,
              .minWidth = 25,
              .alignment = centre,
              .frozen = true,
              .textColor = &ThemeRoles::success},
             [](const DayRegisterModel &r) { return GridValue(registerDayText(r.startDate)); })
        .add({.title = u"End Date"_s,
              .field = u"endDate"_s,
              .width = 25,
              .minWidth = 25,
              .alignment = centre,
              .frozen = true,
              .textColor = &ThemeRoles::warning},
             [](const DayRegisterModel &r) {
                 const QString day = registerDayText(r.endDate);
                 return GridValue(day.isEmpty() ? day_register::notClosedYet.toString() : day);
             })
        .add({.title = u"Opening"_s,
              .field = u"open"_s,
              .type = ColumnType::number,
              .pattern = u"#,###.##"_s,
              .width = 20,
              .minWidth = 20,
              .alignment = centre,
              .textColor = &ThemeRoles::success},
             &DayRegisterModel::openingBalance)
        // Both balances keep their paise: a whole-number pattern would round the closing one.
        .add({.title = u"Closing"_s,
              .field = u"close"_s,
              .type = ColumnType::number,
              .pattern = u"#,###.##"_s,
              .width = 20,
              .minWidth = 20,
              .alignment = centre,
              .textColor = &ThemeRoles::warning},
             &DayRegisterModel::closingBalance)
        .add({.title = u"Added By"_s,
              .field = u"addedBy"_s,
              .width = 25,
              .minWidth = 25,
              .alignment = centre},
             [](const DayRegisterModel &r) {
                 return r.addedBy && r.addedBy->name ? GridValue(*r.addedBy->name) : GridValue();
             })
        .add({.title = u"•••"_s,
              .field = u"action"_s,
              .type = ColumnType::number,
              .pattern = u"#,###.##"_s,
              .width = 20,
              .minWidth = 20,
              .alignment = centre,
              .buttonText = u"Edit"_s});
    return columns;
}

void DayRegisterController::onInit()
{
    QCoro::connect(getRegisters(), this, [] {});
}

QCoro::Task<> DayRegisterController::getRegisters()
{
    if (!canViewRegisters())
        co_return;
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<QList<DayRegisterModel>> loaded =
        api::failureToast(co_await PosServices::getDayRegisters());
    if (!self)
        co_return;
    if (!loaded) {
        snackbarV2(AlertType::error, day_register::loadFailed.toString());
        co_return;
    }
    const QDate from = QDate::fromString(fromDateController(), day_register::datePattern);
    const QDate to = QDate::fromString(toDateController(), day_register::datePattern);
    loaded->removeIf([&](const DayRegisterModel &r) { return !startsWithin(r, from, to); });
    registers.assign(*loaded);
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

QCoro::Task<> DayRegisterController::resetHandler()
{
    setDateRange({}, {});
    return getRegisters();
}

void DayRegisterController::editHandler(const DayRegisterModel &record)
{
    PageStack::push(routes::addDayRegister, {record});
}

QCoro::Task<> DayRegisterController::openRegister()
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

QCoro::Task<> DayRegisterController::closeRegister()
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
