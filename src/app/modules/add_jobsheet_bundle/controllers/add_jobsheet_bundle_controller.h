#pragma once

#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/user_model.h"

#include <QObject>
#include <QTimer>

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
    // The customer dialog's results.
    RxList<AccountModel> customers;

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
    // The customer dialog's search, 500 ms after the last change; only the latest reply applies
    // and one without hits leaves the results shown.
    void searchCustomersHandler(const QString &text);
    // A customer chosen in a dialog: the name and phone fields take its own.
    void takeCustomer(const AccountModel &account);
    // The complaint and condition masters the suggestion dialog offers, asked at its first
    // opening on this screen (later openings show the lists kept).
    QCoro::Task<> loadSuggestions();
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
    QCoro::Task<> searchCustomers(QString text, int serial);

    QTimer m_searchTimer;
    QString m_searchText;
    int m_searchSerial = 0;
    bool m_suggestionsLoaded = false;
};
