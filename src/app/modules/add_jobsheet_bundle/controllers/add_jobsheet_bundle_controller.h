#pragma once

#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/user_model.h"

#include <QObject>

#include <QCoroTask>

#include <functional>

// "Add Jobsheet Bundle": the customer, the line being entered (device, model, serial number,
// complaints, condition, servicer) and the lines added so far. Bundles have no request of their
// own on the server yet, so Save checks what was entered and says so, keeping it all.
class AddJobsheetBundleController : public QObject
{
    Q_OBJECT
public:
    AddJobsheetBundleController();

    Rx<bool> isLoading{false};
    Rx<AccountModel> customer;
    Rx<JobSheetModel> jobSheet;
    Rx<UserModel> servicer;
    Rx<JobSheetBundleModel> bundle;

    Rx<QString> phoneController;
    Rx<QString> nameController;
    Rx<QString> deviceController;
    Rx<QString> serialNumberController;
    Rx<QString> complaintController;
    Rx<QString> conditionController;

    // Where the phone search sends the focus: the service type for a customer found, else the
    // name; the view fills them.
    std::function<void()> focusService;
    std::function<void()> focusName;

    // The customer of the phone field: "Please enter customer phone first" when it is blank.
    QCoro::Task<> handlePhoneNumberSearch();
    // A customer chosen in a dialog: the name and phone fields take its own.
    void takeCustomer(const AccountModel &account);
    void chooseDevice(const RepairDeviceModel &device);
    void chooseModel(const RepairDeviceModelModel &model);
    void checkListInit();
    // A suggestion's title after the field's text, a comma between.
    void appendSuggestion(const QString &kind, const QString &title);
    void itemLineAddHandler();
    void itemLineRemoveHandler(qsizetype index);
    // The checks, then the word that bundles are not stored yet; false while a check fails.
    bool saveHandler();

private:
    static JobSheetModel freshLine();
};
