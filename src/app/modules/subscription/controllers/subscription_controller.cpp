#include "app/modules/subscription/controllers/subscription_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/financial_year_services.h"
#include "app/helpers/business_switch_helper.h"
#include "app/helpers/financial_year_helper.h"
#include "app/modules/subscription/services/subscription_services.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A failure of the call `what` names, told once: a failed call in the standard text, then
// `what`; the server's refusal ("success" not true) by `what` alone.
void tellFailed(const api::Error &error, const QString &what)
{
    api::failureToast(error, api::FailureToast::followedBy(what).refusalAs(what));
}

} // namespace

SubscriptionController::SubscriptionController(QObject *parent)
    : QObject(parent)
{
    onInit();
}

SubscriptionController::~SubscriptionController() = default;

void SubscriptionController::onInit()
{
    startTask(getUserDevices());
}

QCoro::Task<void> SubscriptionController::getUserDevices()
{
    QPointer self(this);
    const api::Result<QList<UserDeviceModel>> devices =
        co_await SubscriptionServices::getUserDevices();
    if (!devices)
        tellFailed(devices.error(), subscription_failures::devices);
    if (!self || !devices)
        co_return;
    setUserDevicesValues(*devices);
}

// The list is emptied and then grows card by card, as observers expect of it.
void SubscriptionController::setUserDevicesValues(const QList<UserDeviceModel> &devices)
{
    userDevices.clear();
    for (UserDevicesDataModel &card : groupUserDevices(devices))
        userDevices.append(std::move(card));
}

void SubscriptionController::blockDeviceHandler(const QString &id)
{
    deviceActionHandler(DeviceAction::block, id);
}

void SubscriptionController::unBlockDeviceHandler(const QString &id)
{
    deviceActionHandler(DeviceAction::unblock, id);
}

void SubscriptionController::deleteDeviceHandler(const QString &id)
{
    deviceActionHandler(DeviceAction::remove, id);
}

void SubscriptionController::deviceActionHandler(DeviceAction action, const QString &id)
{
    QString title;
    switch (action) {
    case DeviceAction::block: title = u"Block Device"_s; break;
    case DeviceAction::unblock: title = u"Unblock Device"_s; break;
    case DeviceAction::remove: title = u"Delete Device"_s; break;
    }
    QPointer self(this);
    auto onYes = [self, action, id] {
        if (self)
            startTask(self->runDeviceAction(action, id));
    };
    Q_EMIT confirmationRequested(title, onYes);
}

QCoro::Task<void> SubscriptionController::runDeviceAction(DeviceAction action, QString id)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<boost::json::object> done;
    QString success;
    QString failed;
    switch (action) {
    case DeviceAction::block:
        done = co_await SubscriptionServices::blockUserDevices(id);
        success = u"Device Blocked Successfully"_s;
        failed = subscription_failures::blocked;
        break;
    case DeviceAction::unblock:
        done = co_await SubscriptionServices::unBlockUserDevices(id);
        success = u"Device Unblocked Successfully"_s;
        failed = subscription_failures::unblocked;
        break;
    case DeviceAction::remove:
        done = co_await SubscriptionServices::deleteUserDevice(id);
        success = u"Device Deleted Successfully"_s;
        failed = subscription_failures::deleted;
        break;
    }
    if (!done)
        tellFailed(done.error(), failed);
    if (!self)
        co_return;
    busy.release();
    const bool ok = done.ok();
    if (ok) {
        snackbarV2(AlertType::success, success);
        co_await getUserDevices();
        if (!self)
            co_return;
    }
    Q_EMIT deviceActionFinished(ok);
}

QCoro::Task<bool> SubscriptionController::getAllBusinesses()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<QList<BusinessModel>> list = co_await SubscriptionServices::getAllBusinesses();
    if (!list)
        tellFailed(list.error(), subscription_failures::businesses);
    if (!self)
        co_return false;
    if (!list)
        co_return false;
    businessList.assign(std::move(*list));
    co_return true;
}

QCoro::Task<bool> SubscriptionController::getFyData()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<QList<FinancialYearModel>> list =
        co_await FinancialYearServices::getFinantialYears();
    if (!self)
        co_return false;
    busy.release();
    if (!list) {
        api::failureToast(list.error(),
                          api::FailureToast::followedBy(u"Financial Year Fetching Failed"_s));
        co_return false;
    }
    financialYearList.assign(std::move(*list));
    co_return true;
}

QCoro::Task<void> SubscriptionController::loadAndShowBusinessDialog()
{
    QPointer self(this);
    BusyGuard opening(isOpeningDialog);
    const bool loaded = co_await getAllBusinesses();
    if (!self)
        co_return;
    opening.release();
    // The service has said why; a dialog without a single entry would only block the window.
    if (!loaded && businessList.isEmpty())
        co_return;
    Q_EMIT businessDialogRequested();
}

QCoro::Task<void> SubscriptionController::loadAndShowFinancialYearDialog()
{
    QPointer self(this);
    BusyGuard opening(isOpeningDialog);
    const bool loaded = co_await getFyData();
    if (!self)
        co_return;
    opening.release();
    // The load has said why; a dialog without a single entry would only block the window.
    if (!loaded && financialYearList.isEmpty())
        co_return;
    Q_EMIT financialYearDialogRequested();
}

void SubscriptionController::switchToBusinessDialog()
{
    startTask(loadAndShowBusinessDialog());
}

void SubscriptionController::switchFinancialYearDialog()
{
    startTask(loadAndShowFinancialYearDialog());
}

// The switch ends the session and removes this controller, so nothing here waits for it.
void SubscriptionController::chooseBusiness(const BusinessModel &business,
                                            std::function<void()> closeDialog)
{
    startTask(BusinessSwitchHelper::switchToBusinessHandler(business, std::move(closeDialog)));
}

// The carry-forward switch is read at the tap, not when the dialog opened.
void SubscriptionController::chooseFinancialYear(const FinancialYearModel &year,
                                                 std::function<void()> closeDialog)
{
    startTask(FinancialYearHelper::switchFYConfirmHandler(year, isCarryForwardEnabled(),
                                                          std::move(closeDialog)));
}
