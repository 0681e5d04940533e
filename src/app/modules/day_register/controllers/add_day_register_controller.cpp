#include "app/modules/day_register/controllers/add_day_register_controller.h"

#include "app/core/form_field.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Local midnight of a "dd-MM-yyyy" day, written back without a zone.
std::optional<DateTimeValue> formDay(const QString &text)
{
    if (text.size() != 10)
        return std::nullopt;
    const std::optional<QDateTime> day = formatting::parseDate(text);
    return day ? std::optional(DateTimeValue::local(*day)) : std::nullopt;
}

QString formDayText(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? formatting::date(date->dateTime(), day_register::datePattern)
                                   : QString();
}

QString formDateError(const QString &text)
{
    if (text.isEmpty())
        return emptyFieldMessage();
    return formDay(text) ? QString() : day_register::invalidDate.toString();
}

QString formBalanceError(const QString &text)
{
    if (text.isEmpty())
        return emptyFieldMessage();
    return getDoubleFromInputController(text).ok() ? QString()
                                                   : day_register::invalidBalance.toString();
}

} // namespace

bool DayRegisterFormErrors::ok() const
{
    return openingDate.isEmpty() && openingBalance.isEmpty() && closingDate.isEmpty() &&
           closingBalance.isEmpty();
}

AddDayRegisterController::AddDayRegisterController(QObject *parent)
    : AddDayRegisterController(PageStack::currentArguments(), parent)
{}

AddDayRegisterController::AddDayRegisterController(const QVariantList &arguments, QObject *parent)
    : QObject(parent)
{
    onInit(arguments);
}

QVariantList AddDayRegisterController::routeArguments(const DayRegisterModel &record)
{
    return {routes::addDayRegister.toString(), true, QVariant::fromValue(record)};
}

void AddDayRegisterController::onInit(const QVariantList &arguments)
{
    if (!verifyArgumentsHandler(routes::addDayRegister.toString(), arguments) ||
        arguments.size() < 3)
        return;
    const QVariant &edit = arguments.at(1);
    isEdit = edit.typeId() == QMetaType::Bool && edit.toBool();
    if (!isEdit() || !arguments.at(2).canConvert<DayRegisterModel>())
        return;
    const DayRegisterModel record = arguments.at(2).value<DayRegisterModel>();
    dayRegister = record;
    if (record.startDate) {
        openingDateController = formDayText(record.startDate);
        openingBalanceController = balanceText(record.openingBalance);
    }
    if (record.endDate) {
        closingDateController = formDayText(record.endDate);
        closingBalanceController = balanceText(record.closingBalance);
    }
}

QString AddDayRegisterController::title() const
{
    return (isEdit() ? day_register::editTitle : day_register::addTitle).toString();
}

QString AddDayRegisterController::balanceInput(const QString &typed, const QString &previous)
{
    if (typed.isEmpty())
        return typed;
    static const QRegularExpression start(day_register::balancePattern.toString());
    const QRegularExpressionMatch match = start.match(typed);
    return match.hasMatch() ? match.captured() : previous;
}

QString AddDayRegisterController::balanceText(const std::optional<double> &value)
{
    return formatting::plainNumber(value);
}

DayRegisterFormErrors AddDayRegisterController::validate(const DayRegisterFormTexts &texts)
{
    return {formDateError(texts.openingDate), formBalanceError(texts.openingBalance),
            formDateError(texts.closingDate), formBalanceError(texts.closingBalance)};
}

std::optional<DayRegisterModel>
AddDayRegisterController::recordFrom(const DayRegisterFormTexts &texts) const
{
    if (!validate(texts).ok())
        return std::nullopt;
    const DayRegisterModel &current = dayRegister();
    DayRegisterModel record;
    record.id = current.id;
    record.location = current.location;
    record.startDate = formDay(texts.openingDate);
    record.endDate = formDay(texts.closingDate);
    record.openingBalance = getDoubleFromInputController(texts.openingBalance).value();
    record.closingBalance = getDoubleFromInputController(texts.closingBalance).value();
    return record;
}

QCoro::Task<bool> AddDayRegisterController::save(DayRegisterFormTexts texts)
{
    errors = validate(texts);
    const std::optional<DayRegisterModel> record = recordFrom(texts);
    if (!record)
        co_return false;
    QPointer self(this);
    const api::Result<boost::json::object> sent =
        api::failureToast(co_await PosServices::updateDayRegister(*record));
    if (!sent)
        co_return false;
    if (!self)
        co_return true;
    PageStack::back();
    snackbarV2(AlertType::success, day_register::updated.toString());
    co_return true;
}

QCoro::Task<bool> AddDayRegisterController::saveHandler()
{
    return save(texts());
}

DayRegisterFormTexts AddDayRegisterController::texts() const
{
    return {openingDateController(), openingBalanceController(), closingDateController(),
            closingBalanceController()};
}
