#include "app/modules/settings/controllers/settings_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/buisiness_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/settings/settings_constants.h"
#include "app/session/print_template_store.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/picture_check.h"
#include "app/widgets/snackbar.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString generalKey = u"generalSettings"_s;
const QString inventoryKey = u"inventorySettings"_s;
const QString accountingKey = u"accountingSettings"_s;
const QString taxKey = u"taxSettings"_s;
const QString barcodeKey = u"barcodeLableSettings"_s;
const QString securityKey = u"security"_s;
const QString posKey = u"posSettings"_s;
const QString notificationKey = u"notificationSettings"_s;
const QString digits = u"^\\d*"_s;

// How each section of a record is carried into another; a section of the server's record the
// screen does not edit simply follows the session.
template<typename R, auto Member>
void carry(R &to, const R &from)
{
    to.*Member = from.*Member;
}

ChoiceField::Choices themeChoices()
{
    ChoiceField::Choices choices;
    for (const ThemeModel &theme : themeList())
        choices.append({theme.id.value_or(QString()), theme.name.value_or(QString())});
    return choices;
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// A contact number as the business record holds it (a number, or text) in the digits it shows.
QString numberText(const boost::json::value &value)
{
    if (value.is_int64())
        return QString::number(value.as_int64());
    if (value.is_uint64())
        return QString::number(value.as_uint64());
    if (value.is_double()) {
        const double number = value.as_double();
        return number == std::floor(number) && std::abs(number) < 1e18
                   ? QString::number(qint64(number))
                   : QString::number(number, 'g', 17);
    }
    if (value.is_string())
        return codec::toQString(value.as_string());
    return QString();
}

QString accountTitle(const AccountModel &account)
{
    return account.name.value_or(QString());
}

} // namespace

SettingsController::SettingsController(QObject *parent)
    : QObject(parent)
    , userStateController(SessionState::instance())
    , appTheme(u"App Theme"_s, rule::choices(themeChoices()), rule::hint(u"Select Theme"_s))
    , decimalPointsController(u"Decimal Points"_s, rule::hint(u"Decimal"_s), rule::filter(digits))
    , upiIdController(u"UPI ID"_s, rule::hint(u"UPI ID"_s))
    , countryCodeController(u"Country Code"_s, rule::hint(u"Country Code"_s), rule::filter(digits))
    , generalForm{appTheme, decimalPointsController, upiIdController, countryCodeController}
    , businessNameController(u"Business Name"_s)
    , mailIdController(u"Business Email"_s)
    , contactNoController(u"Business Phone No"_s, rule::filter(digits), rule::maxLength(15))
    , contactNo2Controller(u"Business Phone No 2"_s, rule::filter(digits), rule::maxLength(15))
    , websiteController(u"Business WebSite"_s)
    , gstinController(u"Business TIN"_s)
    , companyForm{businessNameController, mailIdController,  contactNoController,
                  contactNo2Controller,   websiteController, gstinController}
    , itemCostSecretCodeController(u"BARCODE SECRET CODE"_s,
                                   rule::hint(u"10 LETTERS FOR 0-9 NUMBERS"_s), rule::maxLength(10))
    , barcodeForm{itemCostSecretCodeController}
    , invoiceTemplate(u"Invoice Template"_s, rule::choices(invoiceDesigns()),
                      rule::hint(u"Invoice Template"_s))
    , voucherForm{invoiceTemplate}
    , whatsappTemplateController(u"Whatsapp Template"_s, rule::hint(u"Hello Name!"_s),
                                 rule::lines(3))
    , invoiceDocType(u"Invoice Document Type"_s,
                     rule::choices({{u"pdf"_s, u"PDF"_s}, {u"image"_s, u"IMAGE"_s}}),
                     rule::hint(u"Attachment Type"_s))
    , defaultCustomer(u"Default Customer"_s, &accountTitle)
    , defaultCashAccount(u"Default Cash Account"_s, &accountTitle)
    , defaultBankAccount(u"Default Bank Account"_s, &accountTitle)
    , taxTreatment(
          u"Default Product Tax Treatment"_s,
          rule::choices({{u"Inclusive"_s, u"Inclusive"_s}, {u"Exclusive"_s, u"Exclusive"_s}}),
          rule::hint(u"Tax Treatment"_s))
    , posLayoutChoice(u"POS Layout"_s, rule::choices({{u"1"_s, u"Layout 1"_s},
                                                      {u"2"_s, u"Layout 2"_s},
                                                      {u"3"_s, u"Layout 3"_s}}))
    , productDropdownChoice(
          u"Product Dropdown"_s,
          rule::choices({{u"simple"_s, u"Simple Layout"_s}, {u"modern"_s, u"Modern Layout"_s}}),
          rule::hint(u"Product Dropdown"_s))
    , m_business(
          userStateController->businessSettings,
          {{generalKey, &carry<BusinessSettings, &BusinessSettings::generalSettings>},
           {inventoryKey, &carry<BusinessSettings, &BusinessSettings::inventorySettings>},
           {accountingKey, &carry<BusinessSettings, &BusinessSettings::accountingSettings>},
           {taxKey, &carry<BusinessSettings, &BusinessSettings::taxSettings>},
           {barcodeKey, &carry<BusinessSettings, &BusinessSettings::barcodeLableSettings>},
           {posKey, &carry<BusinessSettings, &BusinessSettings::posSettings>},
           {notificationKey, &carry<BusinessSettings, &BusinessSettings::notificationSettings>}},
          &saveSettingsHelper, this)
    , m_user(userStateController->userSettings,
             {{securityKey, &carry<UserSettingsModel, &UserSettingsModel::security>},
              {posKey, &carry<UserSettingsModel, &UserSettingsModel::posSettings>}},
             &saveUserSettingsHelper, this)
{
    const QStringList guarded{settings::modifySettings.toString()};
    const auto entry = [](SettingsSection section, const QString &title, const QString &icon,
                          QStringList permissions = {}) {
        return SettingsDrawerModel{section, title, u":/assets/icons/"_s + icon + u".svg"_s,
                                   std::move(permissions), [] {}};
    };
    drawerItems = {
        entry(SettingsSection::general, u"General"_s, u"settings"_s),
        entry(SettingsSection::company, u"Company"_s, u"business"_s, guarded),
        entry(SettingsSection::pos, u"POS"_s, u"shop"_s),
        entry(SettingsSection::inventory, u"Inventory"_s, u"inventory"_s),
        entry(SettingsSection::printer, u"Printer"_s, u"print"_s),
        entry(SettingsSection::voucher, u"Voucher"_s, u"receipt_long"_s),
        entry(SettingsSection::accounting, u"Accounting"_s, u"accounts"_s),
        entry(SettingsSection::tax, u"Tax"_s, u"percent"_s),
        entry(SettingsSection::barcode, u"Barcode"_s, u"designer/barcode"_s),
        entry(SettingsSection::production, u"Production"_s, u"production"_s),
        entry(SettingsSection::notification, u"Notification"_s, u"notifications"_s),
        entry(SettingsSection::import, u"Import"_s, u"file_download"_s, guarded),
        entry(SettingsSection::about, u"About"_s, u"info"_s),
    };
    drawerItems[indexOf(SettingsSection::company)].onTap = [this] { initBusinessData(); };

    whatsappTemplateValues = {
        {u"$phone"_s, u"Phone Number"_s},
        {u"$customerName"_s, u"Customer Name"_s},
        {u"$invoiceNumber"_s, u"Invoice Number"_s},
        {u"$totalAmount"_s, u"Total Amount"_s},
        {u"$subTotal"_s, u"Sub Total"_s},
        {u"$uId"_s, u"Unique Id"_s},
        {u"$discount"_s, u"Discount"_s},
        {u"<br>"_s, u"Line Break"_s},
    };

    connect(&appTheme, &FieldBase::valueChanged, this, [this] { setTheme(appTheme()); });
    for (RxBase *saving :
         {static_cast<RxBase *>(&m_business.isSaving), static_cast<RxBase *>(&m_user.isSaving)})
        connect(saving, &RxBase::changed, this, &SettingsController::followSaving);
    connect(&invoiceTemplate, &FieldBase::valueChanged, this, [this] {
        bool isNumber = false;
        const qint64 design = invoiceTemplate().toLongLong(&isNumber);
        if (isNumber)
            startTask(setInvoiceDesign(design));
    });
    if (auto *store = PrintTemplateStore::instance()) {
        connect(&store->invoiceDesign, &RxBase::changed, this,
                [this] { invoiceTemplate.load(QString::number(invoiceDesign())); });
    }

    connectPosFields();
    connectNotificationFields();
    setDataFotController();
    isUnlocked = !isMPINEnabled();
}

SettingsController::~SettingsController() = default;

const SettingsDrawerModel &SettingsController::drawerItem(SettingsSection section) const
{
    return drawerItems.at(indexOf(section));
}

int SettingsController::indexOf(SettingsSection section) const
{
    for (qsizetype i = 0; i < drawerItems.size(); ++i) {
        if (drawerItems.at(i).section == section)
            return int(i);
    }
    Q_ASSERT_X(false, "SettingsController::indexOf", "every section has an entry");
    return 0;
}

void SettingsController::selectSection(int index)
{
    if (index < 0 || index >= drawerItems.size())
        return;
    if (const auto &onTap = drawerItems.at(index).onTap)
        onTap();
    selectedIndex = index;
}

// The pad can be closed: a user who forgot the MPIN is not held on a page that offers nothing
// else; the sections then stay shut on this page.
QCoro::Task<> SettingsController::onReady()
{
    QPointer self(this);
    whatsappTemplateController.load(localWhatsAppTemplate());
    if (isUnlocked() || !userStateController)
        co_return;
    QCoro::Task<bool> asking = userStateController->passcodeAuth(true);
    const bool passed = co_await std::move(asking);
    if (!self)
        co_return;
    isUnlocked = passed;
}

void SettingsController::setDataFotController()
{
    const GeneralSettings &general = settingsData()().generalSettings;
    countryCodeController.load(general.defaultCountryCode);
    upiIdController.load(text(general.upiId));
    decimalPointsController.load(QString::number(general.decimalPoints));
    itemCostSecretCodeController.load(
        text(settingsData()().barcodeLableSettings.itemCostSecretCode));
    whatsappTemplateController.load(localWhatsAppTemplate());
    const std::optional<ThemeModel> &theme =
        userStateController ? userStateController->settings().theme : std::nullopt;
    appTheme.load(theme ? theme->id.value_or(QString()) : QString());
    invoiceTemplate.load(QString::number(invoiceDesign()));
}

void SettingsController::initBusinessData()
{
    if (!userStateController)
        return;
    const std::optional<QString> &logoPath = userStateController->settings().logoPath;
    if (logoPath)
        businessLogoPath = *logoPath;
    const BusinessModel &business = userStateController->business();
    businessNameController.load(text(business.name));
    mailIdController.load(text(business.mailId));
    contactNoController.load(business.contactNo ? QString::number(*business.contactNo) : QString());
    contactNo2Controller.load(business.contactNo2 ? numberText(*business.contactNo2) : QString());
    websiteController.load(text(business.website));
    gstinController.load(text(business.gstin));
}

void SettingsController::followSaving()
{
    isLoading = m_business.isSaving() || m_user.isSaving();
}

QCoro::Task<bool>
SettingsController::saveBusinessSection(QString key, std::function<void(BusinessSettings &)> change,
                                        QString success)
{
    QPointer self(this);
    QCoro::Task<bool> saving = m_business.save(key, std::move(change));
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return false;
    if (saved)
        snackbarV2(AlertType::success, success);
    co_return saved;
}

bool SettingsController::readDecimalPoints(std::optional<qint64> &points)
{
    const QString typed = decimalPointsController();
    points.reset();
    if (typed.isEmpty())
        return true;
    bool ok = false;
    const qint64 value = typed.toLongLong(&ok);
    if (!ok) {
        const QString message = u"Decimal Points is too long to be a number"_s;
        decimalPointsController.setError(message);
        snackbarV2(AlertType::error, message);
        return false;
    }
    decimalPointsController.clearError();
    points = value;
    return true;
}

QCoro::Task<> SettingsController::saveGeneralSettings()
{
    QCoro::Task<bool> saving = saveGeneral({});
    co_await std::move(saving);
}

// A switch of the section saves the three inputs too, as they stand; inputs that cannot be saved
// keep the switch where it was, and nothing is sent.
QCoro::Task<bool> SettingsController::saveGeneral(std::function<void(GeneralSettings &)> flip)
{
    std::optional<qint64> points;
    if (!readDecimalPoints(points))
        co_return false;
    const QString country = countryCodeController();
    const QString upi = upiIdController();
    const auto change = [flip, points, country, upi](BusinessSettings &b) {
        if (flip)
            flip(b.generalSettings);
        if (points)
            b.generalSettings.decimalPoints = *points;
        if (!country.isEmpty())
            b.generalSettings.defaultCountryCode = country;
        if (!upi.isEmpty())
            b.generalSettings.upiId = upi;
    };
    QCoro::Task<bool> saving =
        saveBusinessSection(generalKey, change, u"Settings has been updated"_s);
    co_return co_await std::move(saving);
}

QCoro::Task<> SettingsController::setArabic(bool on)
{
    QCoro::Task<bool> saving = saveGeneral([on](GeneralSettings &g) { g.isArabicEnabled = on; });
    co_await std::move(saving);
}

QCoro::Task<> SettingsController::setPlayground(bool on)
{
    QCoro::Task<bool> saving =
        saveGeneral([on](GeneralSettings &g) { g.isPlaygroundEnabled = on; });
    co_await std::move(saving);
}

// Choosing the theme in force again (the drop-down showing the stored one) changes nothing.
void SettingsController::setTheme(const QString &themeId)
{
    if (!userStateController || themeId.isEmpty())
        return;
    const ThemeModel &theme = builtInThemeById(themeId);
    const std::optional<ThemeModel> &current = userStateController->settings().theme;
    if (current && current->id == theme.id && themeId == theme.id)
        return;
    userStateController->settings.update([&theme](SettingsModel &s) { s.theme = theme; });
    if (auto *look = ThemeHelper::controller())
        look->getThemeDefaultData(theme);
    startTask(SettingsHelper::saveSettings());
    appTheme.load(theme.id.value_or(QString()));
    snackbarV2(AlertType::success, theme.name.value_or(QString()) + u" Applied"_s);
}

QCoro::Task<bool> SettingsController::saveSecurity(std::function<void(UserSettingsModel &)> change)
{
    QPointer self(this);
    QCoro::Task<bool> saving = m_user.save(securityKey, std::move(change));
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return false;
    if (saved)
        snackbarV2(AlertType::success, u"User Settings has been updated"_s);
    co_return saved;
}

// Switching the lock off, or on again over a stored MPIN, asks for that MPIN; the first switch
// on asks for a new one, entered twice. A pad closed without one changes nothing.
QCoro::Task<> SettingsController::enableMPIN(bool state)
{
    QPointer self(this);
    if (!userStateController)
        co_return;
    const QString stored = userStateController->userSettings().security.mpin.value_or(QString());
    if (!stored.isEmpty() || !state) {
        QCoro::Task<bool> checking = userStateController->checkMpin(true);
        const bool passed = co_await std::move(checking);
        if (!self || !passed)
            co_return;
        QCoro::Task<bool> saving =
            saveSecurity([state](UserSettingsModel &u) { u.security.isMPINEnabled = state; });
        co_await std::move(saving);
        co_return;
    }
    QCoro::Task<std::optional<QString>> creating = userStateController->createMpin();
    const std::optional<QString> mpin = co_await std::move(creating);
    if (!self || !mpin)
        co_return;
    QCoro::Task<bool> saving = saveSecurity([pin = *mpin](UserSettingsModel &u) {
        u.security.mpin = pin;
        u.security.isMPINEnabled = true;
    });
    co_await std::move(saving);
}

QCoro::Task<> SettingsController::saveUserSecuritySettings()
{
    QCoro::Task<bool> saving = saveSecurity({});
    co_await std::move(saving);
}

// Only a picture that can be read is taken: the server would keep whatever it is sent as the
// business's logo, and every printed document would carry it.
QCoro::Task<> SettingsController::pickLogoImage(QString path)
{
    if (path.isEmpty())
        co_return;
    if (!co_await picture_check::taken(this, path))
        co_return;
    businessLogoPath = path;
}

QCoro::Task<> SettingsController::refreshLogo()
{
    QCoro::Task<bool> caching = SettingsHelper::cacheLogo(true);
    co_await std::move(caching);
}

// The body holds the filled inputs as texts, in the record's order, then "folder". The logo
// goes as the file at businessLogoPath: a cached copy that has gone is left out (the server keeps
// the logo it has), a file that is no picture stops the save.
QCoro::Task<> SettingsController::saveBusinessData()
{
    QPointer self(this);
    QString logo = businessLogoPath();
    if (!logo.isEmpty() && !QFileInfo::exists(logo))
        logo.clear();
    if (!logo.isEmpty()) {
        if (!co_await picture_check::taken(this, logo))
            co_return;
    }
    const QList<std::pair<const char *, QString>> inputs{
        {"name", businessNameController()},   {"mailId", mailIdController()},
        {"contactNo", contactNoController()}, {"contactNo2", contactNo2Controller()},
        {"website", websiteController()},     {"gstin", gstinController()},
    };
    boost::json::object body;
    for (const auto &[key, value] : inputs) {
        if (!value.isEmpty())
            body[key] = codec::toJsonString(value);
    }
    body["folder"] = "logos";

    BusyGuard busy(isLoading);
    const QString sent = QString::fromUtf8(codec::encodeBytes(body));
    QCoro::Task<api::Result<boost::json::object>> updating =
        BuisinessServices::updateBusinessData(sent, logo);
    const api::Result<boost::json::object> reply = co_await std::move(updating);
    // A save without the server's grant says so in one word; a failed call in the standard text.
    if (!reply)
        api::failureToast(reply.error(), reply.kind() == api::ErrorKind::refused
                                             ? api::FailureToast::text(u"Update Failed"_s)
                                             : api::FailureToast::on());
    if (!self || !reply || !userStateController)
        co_return;
    // The server has the new profile: the session takes it too, so that the rest of the program
    // shows it and a second save starts from it, not from the record of the sign-in.
    std::optional<QString> newLogo;
    if (const auto *data = reply->if_contains("data"); data && data->is_object()) {
        if (const auto *address = data->as_object().if_contains("logo");
            address && address->is_string())
            newLogo = codec::toQString(address->as_string());
    }
    userStateController->business.update([&](BusinessModel &b) {
        const auto take = [](std::optional<QString> &member, const QString &value) {
            if (!value.isEmpty())
                member = value;
        };
        take(b.name, businessNameController());
        take(b.mailId, mailIdController());
        take(b.website, websiteController());
        take(b.gstin, gstinController());
        bool ok = false;
        const qint64 contact = contactNoController().toLongLong(&ok);
        if (ok)
            b.contactNo = contact;
        if (!contactNo2Controller().isEmpty())
            b.contactNo2 = boost::json::value(codec::toJsonString(contactNo2Controller()));
        if (newLogo)
            b.logo = newLogo;
    });
    busy.release();
    snackbarV2(AlertType::success, u"Updated, Please restart the app"_s);
    QCoro::Task<bool> caching = SettingsHelper::cacheLogo(true);
    co_await std::move(caching);
}

namespace {

// Where each switched section lives in the record, its key and what its save says.
template<typename Section>
struct SwitchedSection;
template<>
struct SwitchedSection<InventorySettings>
{
    static constexpr auto member = &BusinessSettings::inventorySettings;
    static QString key() { return inventoryKey; }
    static QString saved() { return u"Inventory settings has been updated"_s; }
};
template<>
struct SwitchedSection<AccountingSettings>
{
    static constexpr auto member = &BusinessSettings::accountingSettings;
    static QString key() { return accountingKey; }
    static QString saved() { return u"Accounting settings has been updated"_s; }
};
template<>
struct SwitchedSection<TaxSettings>
{
    static constexpr auto member = &BusinessSettings::taxSettings;
    static QString key() { return taxKey; }
    static QString saved() { return u"Tax settings has been updated"_s; }
};

} // namespace

template<typename Section>
QCoro::Task<> SettingsController::setFlag(bool Section::*flag, bool on)
{
    using S = SwitchedSection<Section>;
    QCoro::Task<bool> saving = saveBusinessSection(
        S::key(), [flag, on](BusinessSettings &b) { (b.*S::member).*flag = on; }, S::saved());
    co_await std::move(saving);
}

template<typename Section>
QCoro::Task<> SettingsController::saveSection()
{
    using S = SwitchedSection<Section>;
    QCoro::Task<bool> saving = saveBusinessSection(S::key(), {}, S::saved());
    co_await std::move(saving);
}

template QCoro::Task<> SettingsController::setFlag(bool InventorySettings::*, bool);
template QCoro::Task<> SettingsController::setFlag(bool AccountingSettings::*, bool);
template QCoro::Task<> SettingsController::setFlag(bool TaxSettings::*, bool);
template QCoro::Task<> SettingsController::saveSection<InventorySettings>();
template QCoro::Task<> SettingsController::saveSection<AccountingSettings>();
template QCoro::Task<> SettingsController::saveSection<TaxSettings>();

// An empty input keeps the stored code: the code cannot be removed from this page.
QCoro::Task<> SettingsController::saveBarcodeLableSettings()
{
    const QString code = itemCostSecretCodeController();
    const auto copyCode = [code](BusinessSettings &b) {
        if (!code.isEmpty())
            b.barcodeLableSettings.itemCostSecretCode = code;
    };
    QCoro::Task<bool> saving =
        saveBusinessSection(barcodeKey, copyCode, u"Barcode settings has been updated"_s);
    co_await std::move(saving);
}

bool SettingsController::isNegativeStock() const
{
    if (!userStateController)
        return false;
    const auto &production = userStateController->settings().production;
    return production && production->isNegativeStock.value_or(false);
}

// A record without its production entry gets one: otherwise the switch would change nothing
// and still say it had.
QCoro::Task<> SettingsController::setIsNegativeStock(bool state)
{
    QCoro::Task<> storing = storeRestartSetting([state](SettingsModel &s) {
        if (!s.production)
            s.production = SettingsModel::Production{};
        s.production->isNegativeStock = state;
    });
    co_await std::move(storing);
}

// The setting applies at the next start, so the notice asks for one once it is stored.
QCoro::Task<> SettingsController::storeRestartSetting(std::function<void(SettingsModel &)> change)
{
    QPointer self(this);
    if (!userStateController)
        co_return;
    userStateController->settings.update(change);
    QCoro::Task<bool> storing = SettingsHelper::saveSettings();
    const bool stored = co_await std::move(storing);
    if (!self)
        co_return;
    if (stored)
        snackbarV2(AlertType::success, settings::restartMessage.toString());
    else
        snackbarV2(AlertType::error, u"The setting could not be stored on this device"_s);
}

qint64 SettingsController::invoiceDesign() const
{
    const auto *store = PrintTemplateStore::instance();
    return store ? store->invoiceDesign() : 0;
}

QCoro::Task<> SettingsController::setInvoiceDesign(qint64 design)
{
    auto *store = PrintTemplateStore::instance();
    if (!store || design == store->invoiceDesign())
        co_return;
    store->invoiceDesign = design;
    QCoro::Task<bool> storing =
        SharedPref::writeString(PrefKeys::invoiceDesign, QString::number(design));
    co_await std::move(storing);
}

ChoiceField::Choices SettingsController::invoiceDesigns()
{
    return {{u"0"_s, u"NORMAL 80MM (MRP)"_s},   {u"1"_s, u"ARABIC 80MM"_s},
            {u"2"_s, u"SMALL BILL POS 80MM"_s}, {u"3"_s, u"A4 TAX"_s},
            {u"4"_s, u"A4 ESTIMATE"_s},         {u"5"_s, u"A5 TAX"_s},
            {u"6"_s, u"NORMAL 58MM"_s}};
}

bool SettingsController::isIndia() const
{
    return userStateController && userStateController->business().country == u"India"_s;
}
