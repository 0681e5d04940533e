#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/business_model.h"
#include "app/data/models/currency_model.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <QCoroTask>

// Registration of a new business (or of a playground under the current one) in two steps,
// personal data and business data; a successful registration moves the session to the new
// business. The field values live here, so that both layouts show the same form state; the
// views bind their inputs to them.
class BusinessRegistrationController : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"BusinessRegistrationController";
    // Reads the route's arguments from the page stack.
    explicit BusinessRegistrationController(QObject *parent = nullptr);
    BusinessRegistrationController(const QVariantList &arguments, QObject *parent);

    Rx<bool> isLoading{false};
    Rx<Playground> playground;
    Rx<int> currentStep{0};

    // The personal step.
    TextField phoneController{FieldBase::Kind::text, QStringLiteral("Phone Number")};
    TextField nameController{FieldBase::Kind::text, QStringLiteral("Full Name")};
    TextField emailController{FieldBase::Kind::text, QStringLiteral("Email")};
    // The business step; the currency field holds the chosen currency's id.
    TextField businessNameController{FieldBase::Kind::text, QStringLiteral("Business Name")};
    TextField currencyController{FieldBase::Kind::choice, QStringLiteral("Currency")};
    TextField taxNoController{FieldBase::Kind::text, QString()};
    TextField countryController{FieldBase::Kind::text, QStringLiteral("Country")};
    TextField stateController{FieldBase::Kind::text, QStringLiteral("State")};
    TextField addressController{FieldBase::Kind::text, QStringLiteral("Address")};
    TextField landmarkController{FieldBase::Kind::text, QStringLiteral("Land Mark")};
    TextField stateCodeController{FieldBase::Kind::text, QStringLiteral("State Code")};
    TextField pinCodeController{FieldBase::Kind::text, QStringLiteral("Pin Code")};
    // The fields of each step in the order the form shows them; a failed check leaves its
    // message on the field.
    FormGroup personalForm;
    FormGroup businessForm;

    RxList<CurrencyModel> currencyList;
    Rx<CurrencyModel> selectedCurrency;

    // "Playground" or "Business".
    QString getPageTitle() const;
    // "GST No" (large) or "GSTIN" (small) for the Indian rupee, "VAT No" otherwise.
    static QString taxTitle(const CurrencyModel &currency, bool smallScreen);

    void onInit(const QVariantList &arguments);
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

// The built-in country list: ISO 3166-1 alpha-2 codes with English names, sorted by name.
struct CountryEntry
{
    QString code;
    QString name;
};
const QList<CountryEntry> &countryList();
QStringList countryNames();

// Opens a WhatsApp chat with the support number about business registration.
QCoro::Task<void> openWhatsAppNumber();
