#include "app/modules/day_register/controllers/add_day_register_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/guarded_action.h"

#include <QPointer>

AddDayRegisterController::AddDayRegisterController(
    const std::optional<route_args::AddDayRegister> &arguments, QObject *parent)
    : QObject(parent)
{
    if (!arguments)
        return;
    isEdit = true;
    DayRegisterModel record = arguments->dayRegister;
    dayRegister = record;
    // A balance shows only beside its date: an unclosed register opens with both closing
    // fields empty.
    if (!record.startDate)
        record.openingBalance.reset();
    if (!record.endDate)
        record.closingBalance.reset();
    form.load(record);
}

QString AddDayRegisterController::title() const
{
    return (isEdit() ? day_register::editTitle : day_register::addTitle).toString();
}

QCoro::Task<bool> AddDayRegisterController::save()
{
    if (!form.validate())
        co_return false;
    DayRegisterModel record;
    record.id = dayRegister().id;
    record.location = dayRegister().location;
    record = form.store(std::move(record));
    QPointer self(this);
    BusyGuard busy(isLoading);
    const auto update = [record] { return PosServices::updateDayRegister(record); };
    QCoro::Task<std::optional<boost::json::object>> updating =
        guardedAction({}, update, day_register::updated.toString());
    const bool sent = (co_await std::move(updating)).has_value();
    if (self && sent)
        PageStack::back();
    co_return sent;
}
