#include "app/modules/dashboard/controllers/userstate_controller.h"

#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/json/codec.h"
#include "app/data/models/permission_checks.h"
#include "app/data/theme/theme_config_controller.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/dashboard/stubs/whatsapp_bot_controller_stub.h"
#include "app/utils/log.h"
#include "app/widgets/snackbar.h"
#include "platform/keychain_secure_store.h"

#include <QPointer>

using namespace Qt::StringLiterals;

UserstateController::UserstateController(std::unique_ptr<SecureStore> secureStore, QObject *parent)
    : QObject(parent)
{
    if (!secureStore)
        secureStore = std::make_unique<KeychainSecureStore>();
    m_storage = new AuthStorage(std::move(secureStore), this);

    // The REST client asks for these on every request; a guarded pointer keeps it safe should
    // the controller ever go before the client does (tests create and drop controllers).
    QPointer self(this);
    ApiReq::setSessionAccessors([self] { return self ? self->token() : QString(); },
                                [self] { return self && self->isTestMode(); });

    // The window-close question is installed by the window (SessionUiHost), and the desktop
    // notification listeners by the notification service at start-up.
}

UserstateController::~UserstateController() = default;

UserstateController *
UserstateController::registerPermanent(std::unique_ptr<SecureStore> secureStore)
{
    return Container::put(new UserstateController(std::move(secureStore)),
                          Container::Options{.tag = {}, .permanent = true});
}

CurrencyModel UserstateController::currency() const
{
    if (selectedLocation().currency)
        return *selectedLocation().currency;
    CurrencyModel rupee;
    rupee.id = u"637f47f6cfbb3b0941f21ca0"_s;
    rupee.name = u"Rupee"_s;
    rupee.shortName = u"INR"_s;
    rupee.symbol = u"₹"_s;
    rupee.isDecimalsAllowed = true;
    return rupee;
}

bool UserstateController::showLocationDataOnInvoice() const
{
    return business().showLocationDataOnInvoice.value_or(false);
}

qint64 UserstateController::getPosLayout() const
{
    const auto &pos = settings().posSettings;
    return pos && pos->posLayout ? *pos->posLayout : 1;
}

// The theme controller styles the window and so knows the mode in force; before it exists
// (early start-up, tests of this controller alone) the chosen mode decides.
bool UserstateController::isDarkThemeInForce() const
{
    if (const auto *theme = Container::find<ThemeConfigController>())
        return theme->isDark();
    switch (themeMode()) {
    case ThemeMode::dark: return true;
    case ThemeMode::light: return false;
    case ThemeMode::system: break;
    }
    return ThemeConfigController::systemPrefersDark();
}

void UserstateController::applyThemeMode()
{
    auto *theme = Container::find<ThemeConfigController>();
    if (!theme || themeMode() == ThemeMode::system)
        return;
    theme->setDarkMode(themeMode() == ThemeMode::dark);
}

bool UserstateController::isMpinEnabled() const
{
    return userSettings().security.isMPINEnabled.value_or(false);
}

bool UserstateController::isLocalWhatsappBotEnabled() const
{
    const auto &notification = settings().notification;
    return notification && notification->whatsApp &&
           notification->whatsApp->isBotActive.value_or(false);
}

// One dialog however often it is asked for: later calls only find the flag already set.
void UserstateController::showLoading()
{
    if (isLoading())
        return;
    isLoading = true;
    Q_EMIT loadingDialogRequested();
}

// Closes the loading dialog only. The window closes nothing else here: the flag is also set
// by loaders that show no dialog, and another dialog may be on top by then.
void UserstateController::hideLoading()
{
    if (!isLoading())
        return;
    isLoading = false;
    Q_EMIT loadingDialogDismissed();
}

// The new mode is stored as "isDarkMode" (true for dark); the result is whether that write
// succeeded. The mode changes for this run either way.
QCoro::Task<bool> UserstateController::toggleDarkMode()
{
    const bool wasDark = isDarkThemeInForce();
    isDarkMode = !wasDark;
    themeMode = wasDark ? ThemeMode::light : ThemeMode::dark;
    applyThemeMode();
    QPointer self(this);
    const bool saved = co_await SharedPref::writeBool(PrefKeys::isDarkMode, !wasDark);
    if (!self)
        co_return saved;
    Q_EMIT updated();
    co_return saved;
}

// Runs `action` at once unless the user's MPIN is enabled; then only after the MPIN prompt
// succeeds. Until the MPIN feature installs its prompt, guarded actions do not run at all for
// users with an MPIN: a destructive action must never slip past the lock.
void UserstateController::passcodeAuth(std::function<void()> action, bool isClosable)
{
    if (!isMpinEnabled()) {
        action();
        return;
    }
    if (!m_mpinPrompt) {
        writeLog(u"[ERROR] MPIN prompt not available; the guarded action was not run"_s);
        return;
    }
    m_mpinPrompt(std::move(action), isClosable);
}

void UserstateController::setDeafultLocation()
{
    const auto &businessLocations = business().locations;
    if (!businessLocations || businessLocations->isEmpty())
        return;
    selectedLocation.update(
        [&](LocationModel &location) { location = businessLocations->first(); });
}

// Device-local preferences that the session shows: theme mode, printers, invoice design.
QCoro::Task<void> UserstateController::loadSettings()
{
    QPointer self(this);
    const std::optional<bool> dark = co_await SharedPref::readBool(PrefKeys::isDarkMode);
    if (!self)
        co_return;
    // Absent: the mode keeps following the system.
    if (dark) {
        themeMode = *dark ? ThemeMode::dark : ThemeMode::light;
        applyThemeMode();
    }

    const std::optional<QString> storedPrinters =
        co_await SharedPref::readString(PrefKeys::printers);
    if (!self)
        co_return;
    if (storedPrinters) {
        try {
            printers.assign(printerModelsFromJson(storedPrinters->toStdString()));
        } catch (const codec::ReadError &error) {
            writeLog(u"[ERROR] Stored printers are unreadable: "_s + error.key() + u": "_s +
                     error.reason());
        }
    }

    const std::optional<QString> design = co_await SharedPref::readString(PrefKeys::invoiceDesign);
    if (!self || !design)
        co_return;
    bool isNumber = false;
    const qint64 number = design->toLongLong(&isNumber, 10);
    if (!isNumber) {
        writeLog(u"[ERROR] Stored invoice design is not a number: "_s + *design);
        co_return;
    }
    invoiceDesign = number;
    invoiceDesign.refresh();
}

// "Yes" of the window-close question: true when the window may close. With the local
// WhatsApp bot on, its browser must be gone first; a failure keeps the window open.
QCoro::Task<bool> UserstateController::closeAppHandler()
{
    if (!isLocalWhatsappBotEnabled())
        co_return true;
    snackbarV2(AlertType::loading, u"Please wait"_s);
    // The bot is registered at sign-in only; before that there is no browser to end.
    WhatsappBotController *bot = Container::find<WhatsappBotController>();
    if (!bot)
        co_return true;
    QPointer self(this);
    const bool ended = co_await bot->killChromiumProcess();
    if (!self)
        co_return false;
    if (!ended)
        writeLog(u"[ERROR] The WhatsApp bot's browser could not be ended"_s);
    co_return ended;
}

bool UserstateController::handlePermissionCheck(const QList<QString> &permissions) const
{
    const UserModel &current = user();
    std::optional<PermissionHolder> holder;
    if (current.id && !current.id->isEmpty()) {
        holder = PermissionHolder{};
        holder->userId = current.id;
        holder->isAdmin = current.admin.value_or(false);
        if (current.role)
            holder->rolePermissions = current.role->permissions;
    }
    return checkPermissions(holder, permissions);
}

// Session end (logout, business or financial-year switch): everything that belongs to the
// signed-in user or business goes, so that nothing of it can reach the next sign-in, which may
// be another user's. Device-local state stays: the local settings, the printers, the invoice
// design, the theme mode and the test-mode flag. A switch sets what the next sign-in must
// read (playgroundBusinessId, financialYear) after calling this.
void UserstateController::resetSession()
{
    token = QString();
    userType = QString();
    user = UserModel{};
    hrmUser = HrmUserModel{};
    business = BusinessModel{};
    locations.clear();
    selectedLocation = LocationModel{};
    businessSettings = BusinessSettings{};
    userSettings = UserSettingsModel{};
    financialYear = FinancialYearModel{};
    dayRegister = DayRegisterModel{};
    startupModel = StartupControllerModel{};
    copiedWidgetJson = QString();
    designerTemplate = TemplateModel{};
    for (RxList<TemplateModel> *list :
         {&invoiceTemplateList, &invoicePOSTemplateList, &kotPOSTemplateList, &kotTemplateList,
          &jobsheetTemplateList, &jobsheetLabelTemplateList, &barcodeTemplateList,
          &purchaseTemplateList, &paymentVoucherTemplateList})
        list->clear();
    for (Rx<QString> *id :
         {&defaultKotPOSTemplateId, &defaultKotTemplateId, &defaultPaymentVoucherTemplateId,
          &defaultInvoiceTemplateId, &defaultInvoicePOSTemplateId, &defaultJobsheetTemplateId,
          &defaultPurchaseTemplateId})
        *id = QString();
    defaultBarcodeTemplate = TemplateModel{};
    // Loaded again, by appending, at the next sign-in.
    invoiceIcons.clear();
    invoiceFonts.clear();
    playgroundBusinessId = QString();
    for (Rx<bool> *group : {&accountsMenuController, &salesMenuController, &purchasesMenuController,
                            &inventoryMenuController})
        *group = false;
}
