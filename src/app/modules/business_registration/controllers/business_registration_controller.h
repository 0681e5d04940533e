#pragma once

#include "app/utils/country_list.h"

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/business_model.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/user_model.h"
#include "app/routes/arguments/start.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

// Registration of a new business (or of a playground under the current one) in two steps,
// personal data and business data; a successful registration moves the session to the new
// business. The field values live here, so that both layouts show the same form state; the
// views bind their inputs to them.
class BusinessRegistrationController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack.
    explicit BusinessRegistrationController(QObject *parent = nullptr);
    BusinessRegistrationController(const std::optional<route_args::BusinessRegistration> &arguments,
                                   QObject *parent);

    Rx<bool> isLoading{false};
    Rx<Playground> playground;
    Rx<int> currentStep{0};

    // The personal step, filled from the signed-in user and sent as the new business's user.
    TextField phoneController{QStringLiteral("Phone Number"), rule::required,
                              rule::named(QStringLiteral("Mobile No"))};
    TextField nameController{QStringLiteral("Full Name"), rule::required,
                             rule::named(QStringLiteral("Full Name"))};
    TextField emailController{QStringLiteral("Email")};
    // The business step; the currency field holds the chosen currency's id, the others below
    // it the location's address.
    TextField businessNameController{QStringLiteral("Business Name"), rule::required};
    ChoiceField currencyController{QStringLiteral("Currency"), rule::required};
    TextField taxNoController{QString()};
    TextField countryController{QStringLiteral("Country"), rule::required};
    TextField stateController{QStringLiteral("State")};
    TextField addressController{QStringLiteral("Address")};
    TextField landmarkController{QStringLiteral("Land Mark")};
    TextField stateCodeController{QStringLiteral("State Code"), rule::readOnly, rule::unfocusable};
    WholeNumberField pinCodeController{QStringLiteral("Pin Code"),
                                       rule::filter(QStringLiteral("^\\d{0,6}"))};
    // The fields of each step in the order the form shows them; a failed check leaves its
    // message on the field.
    RecordForm<UserModel> personalForm{
        phoneController, {nameController, &UserModel::name}, {emailController, &UserModel::mailId}};
    using Address = location_model::Address;
    RecordForm<Address> businessForm{businessNameController,
                                     currencyController,
                                     taxNoController,
                                     {countryController, &Address::country},
                                     {stateController, &Address::state},
                                     {addressController, &Address::address1},
                                     {landmarkController, &Address::landmark},
                                     {stateCodeController, &Address::stateCode},
                                     {pinCodeController, &Address::pincode}};

    RxList<CurrencyModel> currencyList;
    Rx<CurrencyModel> selectedCurrency;

    // "Playground" or "Business".
    QString getPageTitle() const;
    // "GST No" (large) or "GSTIN" (small) for the Indian rupee, "VAT No" otherwise.
    static QString taxTitle(const CurrencyModel &currency, bool smallScreen);

    void onInit(const std::optional<route_args::BusinessRegistration> &arguments);
    QCoro::Task<void> getData();
    // Puts the name of the country with this region code into the country field, when the
    // built-in list has one.
    void prefillCountry(const QString &regionCode);

    bool validationHandler(int step);
    // "Next" and "Submit".
    void nextHandler();
    void backHandler();
    QCoro::Task<void> selectPlanHandler();

    void chooseCurrency(const QString &id);
    // Fills the state and its GST code (empty when the name is not an Indian state).
    void chooseState(const QString &name);

    // The "app/register" body: four members, each the JSON text of its record.
    QByteArray registrationBody() const;

Q_SIGNALS:
    // A submission finished (whatever its outcome).
    void submitFinished(bool registered);
};

// Opens a WhatsApp chat with the support number about business registration.
QCoro::Task<void> openWhatsAppNumber();
