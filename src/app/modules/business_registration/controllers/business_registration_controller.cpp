#include "app/modules/business_registration/controllers/business_registration_controller.h"

#include "app/core/app_config.h"
#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/buisiness_services.h"
#include "app/data/api/url_encode.h"
#include "app/data/json/codec.h"
#include "app/data/json/record_text.h"
#include "app/data/models/location_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/business_switch_helper.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/constants.h"
#include "app/utils/log.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// The telephone number as the records hold it: an integer. Blanks, dashes and a leading "+"
// are what people type around the digits.
std::optional<qint64> phoneNumber(QString typed)
{
    typed.remove(QRegularExpression(u"[\\s\\-+()]"_s));
    bool ok = false;
    const qint64 number = typed.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

BusinessRegistrationController::BusinessRegistrationController(QObject *parent)
    : BusinessRegistrationController(PageStack::arguments(routes::businessRegistration), parent)
{}

BusinessRegistrationController::BusinessRegistrationController(
    const std::optional<route_args::BusinessRegistration> &arguments, QObject *parent)
    : QObject(parent)
{
    // Spaces alone count as empty here, as the registration always did.
    const auto filled = [](const QString &name) {
        return [name](const QString &value) {
            return value.trimmed().isEmpty() ? emptyFieldMessage(name) : QString();
        };
    };
    phoneController.setValidator(filled(u"Mobile No"_s));
    nameController.setValidator(filled(u"Full Name"_s));
    businessNameController.setValidator(filled(QString()));
    connect(&currencyList, &RxBase::changed, this, [this] {
        QList<std::pair<QString, QString>> choices;
        for (const CurrencyModel &currency : currencyList())
            choices.append({text(currency.id), text(currency.name)});
        currencyController.setChoices(std::move(choices));
    });
    connect(&currencyController, &FieldBase::valueChanged, this,
            [this] { chooseCurrency(currencyController()); });
    onInit(arguments);
}

QString BusinessRegistrationController::getPageTitle() const
{
    return playground().isForPlayground ? u"Playground"_s : u"Business"_s;
}

QString BusinessRegistrationController::taxTitle(const CurrencyModel &currency, bool smallScreen)
{
    if (currency.shortName == u"INR"_s)
        return smallScreen ? u"GSTIN"_s : u"GST No"_s;
    return u"VAT No"_s;
}

void BusinessRegistrationController::onInit(
    const std::optional<route_args::BusinessRegistration> &arguments)
{
    startTask(getData());

    // The playground dialog names the playground to make under the current business.
    if (arguments && !arguments->playgroundName.isEmpty()) {
        const SessionState *session = SessionState::instance();
        Playground p;
        p.isForPlayground = true;
        p.parentBusiness = session ? session->business().id : std::nullopt;
        p.name = arguments->playgroundName;
        playground = p;
    }

    if (const SessionState *session = SessionState::instance()) {
        const UserModel &user = session->user();
        personalForm.load(user);
        phoneController = user.phone ? QString::number(*user.phone) : QString();
    }
    prefillCountry(QLocale::territoryToCode(QLocale::system().territory()));
}

void BusinessRegistrationController::prefillCountry(const QString &regionCode)
{
    if (regionCode.isEmpty())
        return;
    for (const CountryEntry &entry : countryList()) {
        if (entry.code == regionCode) {
            countryController = entry.name;
            return;
        }
    }
}

QCoro::Task<void> BusinessRegistrationController::getData()
{
    QPointer self(this);
    api::Result<QList<CurrencyModel>> list = co_await AdminServices::getAllCurrencies();
    if (!self)
        co_return;
    if (!list) {
        // The failure in the standard text, then where the user goes with it.
        api::failureToast(list.error());
        snackbarV2(AlertType::error, u"ERCRLF:400, Please contact support"_s);
        co_return;
    }
    currencyList.assign(std::move(*list));
}

bool BusinessRegistrationController::validationHandler(int step)
{
    if (step == 0)
        return personalForm.validate();
    if (step == 1) {
        // The country is asked for by a toast, not under its field.
        const bool named = businessNameController.validate();
        const bool currencyChosen = currencyController.validate();
        if (!named || !currencyChosen)
            return false;
        if (countryController().trimmed().isEmpty()) {
            snackbarV2(AlertType::error, u"Please select your country to continue"_s);
            return false;
        }
        startTask(selectPlanHandler());
        return true;
    }
    return true;
}

void BusinessRegistrationController::nextHandler()
{
    if (!validationHandler(currentStep()))
        return;
    if (currentStep() == 0)
        currentStep = 1;
}

void BusinessRegistrationController::backHandler()
{
    if (currentStep() == 1) {
        currentStep = 0;
        return;
    }
    PageStack::back();
}

void BusinessRegistrationController::chooseCurrency(const QString &id)
{
    for (const CurrencyModel &currency : currencyList()) {
        if (currency.id == id) {
            selectedCurrency = currency;
            currencyController = id;
            return;
        }
    }
}

void BusinessRegistrationController::chooseState(const QString &name)
{
    stateController = name;
    QString code;
    const QMap<QString, QString> &states = indianStateList();
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (it.value() == name) {
            code = it.key();
            break;
        }
    }
    stateCodeController = code;
}

QByteArray BusinessRegistrationController::registrationBody() const
{
    CurrencyModel currency;
    currency.id = selectedCurrency().id;
    const std::optional<qint64> contactNo = phoneNumber(phoneController());

    BusinessModel business;
    business.name = businessNameController();
    business.currency = currency;
    business.contactNo = contactNo;
    business.mailId = emailController();
    business.country = countryController();
    business.gstin = taxNoController();
    business.logo = QString();

    location_model::Address address = businessForm.store();
    address.address2 = QString();
    LocationModel location;
    location.address = address;
    location.name = businessNameController();
    location.contactNo = contactNo;
    location.mailId = emailController();
    location.currency = currency;
    location.taxNo = taxNoController();

    UserModel user = personalForm.store();
    user.password = QString();

    codec::Writer body;
    body.add("businessData", QString::fromStdString(businessModelToJson(business)))
        .add("locationData", QString::fromStdString(locationModelToJson(location)))
        .add("userData", QString::fromStdString(userModelToJson(user)))
        .add("playgroundData", QString::fromStdString(codec::encodeRecord(playground())));
    return codec::encodeBytes(body.take());
}

QCoro::Task<void> BusinessRegistrationController::selectPlanHandler()
{
    if (isLoading()) {
        snackbarV2(AlertType::warning, u"Please wait!"_s);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    bool registered = false;
    try {
        const QByteArray body = registrationBody();
        const api::Result<boost::json::object> data =
            co_await BuisinessServices::registerBusiness(body);
        if (!self)
            co_return;
        if (!data) {
            // A failed call in the standard text and the registration's own word; a reply
            // without the new business's data only in the page's.
            if (!BuisinessServices::lacksRegistrationData(data.error()))
                api::failureToast(data.error(), api::FailureToast::followedBy(
                                                    u"Registration Failed, Please Try Again"_s));
            snackbarV2(AlertType::error, u"Something went wrong, Please try again"_s);
        } else {
            snackbarV2(AlertType::success, u"Your Registration Has Been Approved"_s);
            const codec::Reader reader(*data);
            BusinessModel created;
            created.id = reader.text("businessId");
            Playground marker;
            marker.isForPlayground = reader.flag("isPlayground").value_or(false);
            created.playground = marker;
            registered = true;
            startTask(BusinessSwitchHelper::switchToBusinessHandler(created));
        }
    } catch (const std::exception &e) {
        writeLog(u"[ERROR] Business registration: "_s + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    busy.release();
    Q_EMIT submitFinished(registered);
}

QCoro::Task<void> openWhatsAppNumber()
{
    const QString address = u"whatsapp://send?phone="_s +
                            UrlEncode::component(AppConfig::current().supportPhone) + u"&text="_s +
                            UrlEncode::component(u"Hi, I need help with Business Registration"_s);
    if (!QDesktopServices::openUrl(QUrl(address)))
        snackbarV2(AlertType::error,
                   u"Could Not Open WhatsApp, Please check WhatsApp App And Customer Number"_s);
    co_return;
}
