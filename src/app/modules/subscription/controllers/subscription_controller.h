#pragma once

#include "app/core/rx.h"
#include "app/data/models/business_model.h"
#include "app/data/models/financial_year_model.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/subscription/models/user_device_model.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

// The business page's state: the login devices of the business with their actions, and the
// lists of the business and financial-year switch dialogs, which any screen may open through
// this controller. Created by the page's binding or by whoever opens a switch dialog first;
// creating it loads the devices.
//
// The controller holds no widgets: it asks for the dialogs and the confirmation question with
// signals, which the module connects to its views (subscription_screens.cpp) and tests answer
// directly.
class SubscriptionController
    : public QObject
    , public BusinessSwitching
{
    Q_OBJECT
public:
    explicit SubscriptionController(QObject *parent = nullptr);
    ~SubscriptionController() override;

    Rx<bool> isLoading{false};
    // A switch dialog's list is loading: the window shows that work is under way.
    Rx<bool> isOpeningDialog{false};
    Rx<int> selectedTab{0}; // small screens: 0 the business, 1 the devices
    RxList<BusinessModel> businessList;
    RxList<UserDevicesDataModel> userDevices;
    RxList<FinancialYearModel> financialYearList;
    Rx<bool> isCarryForwardEnabled{false};

    void onInit();

    QCoro::Task<void> getUserDevices();
    void setUserDevicesValues(const QList<UserDeviceModel> &devices);
    void blockDeviceHandler(const QString &id);
    void unBlockDeviceHandler(const QString &id);
    void deleteDeviceHandler(const QString &id);

    // False when the list could not be read (the list is then kept as it was).
    QCoro::Task<bool> getAllBusinesses();
    QCoro::Task<bool> getFyData();
    // Load the list, then show the dialog (after a failed load with the list as it was; with no
    // list at all it opens none: there is nothing to choose from).
    // Callers outside this module reach them through BusinessSwitching (provided::find).
    void switchToBusinessDialog() override;
    void switchFinancialYearDialog() override;
    // The same, for callers that wait until the dialog is shown.
    QCoro::Task<void> loadAndShowBusinessDialog();
    QCoro::Task<void> loadAndShowFinancialYearDialog();

    // A tap on an entry of the dialogs; `closeDialog` closes the dialog that offered it.
    void chooseBusiness(const BusinessModel &business, std::function<void()> closeDialog);
    void chooseFinancialYear(const FinancialYearModel &year, std::function<void()> closeDialog);

Q_SIGNALS:
    // A device action finished, whatever its outcome (tests and the page wait on it).
    void deviceActionFinished(bool succeeded);
    // The business / financial-year switch dialog is to be shown with the lists loaded.
    void businessDialogRequested();
    void financialYearDialogRequested();
    // `title` is to be asked with "Click Yes To Proceed"; onYes runs only for "Yes".
    void confirmationRequested(const QString &title, const std::function<void()> &onYes);

private:
    enum class DeviceAction { block, unblock, remove };
    void deviceActionHandler(DeviceAction action, const QString &id);
    QCoro::Task<void> runDeviceAction(DeviceAction action, QString id);
};
