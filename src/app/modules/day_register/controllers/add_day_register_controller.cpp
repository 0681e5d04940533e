#include "app/modules/day_register/controllers/add_day_register_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/helpers/pos_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/routes/route_names.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

AddDayRegisterController::AddDayRegisterController(const QVariantList &arguments, QObject *parent)
    : QObject(parent)
{
    if (!verifyArgumentsHandler(routes::addDayRegister.toString(), arguments) ||
        arguments.size() < 3)
        return;
    const QVariant &edit = arguments.at(1);
    isEdit = edit.typeId() == QMetaType::Bool && edit.toBool();
    if (!isEdit() || !arguments.at(2).canConvert<DayRegisterModel>())
        return;
    DayRegisterModel record = arguments.at(2).value<DayRegisterModel>();
    dayRegister = record;
    // A balance shows only beside its date: an unclosed register opens with both closing
    // fields empty.
    if (!record.startDate)
        record.openingBalance.reset();
    if (!record.endDate)
        record.closingBalance.reset();
    form.load(record);
}

QVariantList AddDayRegisterController::routeArguments(const DayRegisterModel &record)
{
    return {routes::addDayRegister.toString(), true, QVariant::fromValue(record)};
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
    const bool sent = bool(api::failureToast(co_await PosServices::updateDayRegister(record)));
    if (!self || !sent)
        co_return sent;
    PageStack::back();
    snackbarV2(AlertType::success, day_register::updated.toString());
    co_return true;
}
