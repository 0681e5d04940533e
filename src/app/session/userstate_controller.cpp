#include "app/session/userstate_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/session_location.h"
#include "app/data/json/codec.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/socket_service.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "app/session/session_controllers.h"
#include "app/session/session_events.h"
#include "app/session/side_menu_state.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/log.h"
#include "app/utils/permission_checks.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/snackbar.h"
#include "platform/keychain_secure_store.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

UserstateController::UserstateController(std::unique_ptr<SecureStore> secureStore, QObject *parent)
    : SessionState(parent)
{
    if (!secureStore)
        secureStore = std::make_unique<KeychainSecureStore>();
    m_storage = new AuthStorage(std::move(secureStore), this);

    // The REST client asks for these on every request; a guarded pointer keeps it safe should
    // the controller ever go before the client does (tests create and drop controllers).
    QPointer self(this);
    ApiReq::setSessionAccessors([self] { return self ? self->token() : QString(); },
                                [self] { return self && self->isTestMode(); });
    api::setSelectedLocationSource(
        [self] { return self ? self->selectedLocation().id.value_or(QString()) : QString(); });
    api::setPermissionSource(
        [self](const QList<QString> &names) { return self && self->handlePermissionCheck(names); });

    // The grid exports name their files after the business and print the letterhead of the
    // selected location; the saved export layouts live in the same secure store.
    grid::setExportContextSource([self] {
        grid::ExportContext context;
        if (!self)
            return context;
        const LocationModel &location = self->selectedLocation();
        const auto text = [](const std::optional<QString> &value) {
            return value.value_or(QString());
        };
        context.businessName = text(self->business().name);
        context.letterhead.insert(u"logoPath"_s, text(self->settings().logoPath));
        context.letterhead.insert(u"locationName"_s, text(location.name));
        const location_model::Address address =
            location.address.value_or(location_model::Address());
        context.letterhead.insert(u"buildingNo"_s, text(address.buildingNo));
        context.letterhead.insert(u"address1"_s, text(address.address1));
        context.letterhead.insert(u"address2"_s, text(address.address2));
        context.letterhead.insert(u"landmark"_s, text(address.landmark));
        context.letterhead.insert(
            u"contactNo"_s, location.contactNo ? QString::number(*location.contactNo) : QString());
        context.letterhead.insert(u"gstin"_s, text(self->business().gstin));
        context.store = self->m_storage->secureStore();
        return context;
    });

    // The window-close question is installed by the window (SessionUiHost), and the desktop
    // notification listeners by the notification service at start-up.
}

UserstateController::~UserstateController() = default;

SessionState *SessionState::instance()
{
    return Container::find<UserstateController>();
}

SessionState *SessionState::registerPermanent(std::unique_ptr<SecureStore> secureStore)
{
    return UserstateController::registerPermanent(std::move(secureStore));
}

UserstateController *
UserstateController::registerPermanent(std::unique_ptr<SecureStore> secureStore)
{
    // A second controller, even one dropped at once, would take the REST client's session
    // accessors with it; the registered one stays.
    if (auto *existing = Container::find<UserstateController>())
        return existing;
    return Container::put(new UserstateController(std::move(secureStore)),
                          Container::Options{.tag = {}, .permanent = true});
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
            PrinterStore::instance()->printers.assign(
                printerModelsFromJson(storedPrinters->toStdString()));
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
    Rx<qint64> &invoiceDesign = PrintTemplateStore::instance()->invoiceDesign;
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
    // The bot is made at sign-in only; before that there is no browser to end.
    WhatsappBot *bot = provided::find<WhatsappBot>();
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

// Session end (logout, business or financial-year switch): everything that belongs to the
// signed-in user or business goes, so that nothing of it can reach the next sign-in, which may
// be another user's. Device-local state stays: the local settings, the printers, the invoice
// design, the theme mode and the test-mode flag. A switch sets what the next sign-in must
// read (playgroundBusinessId, financialYear) after calling this.
void UserstateController::resetSession()
{
    // The next sign-in may be another user's: no connection of this one is reused.
    api::clearConnections();
    resetWrongMpinAttempts();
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
    DayRegisterStore::instance()->reset();
    startupModel = StartupControllerModel{};
    copiedWidgetJson = QString();
    PrintTemplateStore::instance()->reset();
    // Loaded again, by appending, at the next sign-in.
    PdfAssetStore::instance()->reset();
    playgroundBusinessId = QString();
    SideMenuState::instance()->collapseAll();
}

namespace {

const QString businessUser = u"orvane_user"_s;
const QString portalUser = u"orvane_hrm_user"_s;

void returnToAuth(int delayMs)
{
    const auto go = [] { PageStack::replaceAll(routes::auth); };
    if (delayMs <= 0)
        go();
    else
        QTimer::singleShot(delayMs, qApp, go);
}

} // namespace

// The long-lived controllers are the features' to provide (SessionControllers); the session
// makes those that apply to the user, in the session's own container scope.
void UserstateController::initialServices(const QString &loginToken)
{
    try {
        const QString type = userType();
        if (type == portalUser) {
            qInfo().noquote() << u"********* Initial Services Inited HRM"_s;
            SocketService::instance()->initializeSocket(loginToken);
            SessionControllers::start(SessionControllers::Phase::services, type);
            loadSettings();
            getLogoBytes();
            EventHub::publish(SignedInEvent{type});
            return;
        }
        if (type != businessUser)
            return;
        qInfo().noquote() << u"********* Initial Services Inited ERP"_s;
        SocketService::instance()->initializeSocket(loginToken);
        SessionControllers::start(SessionControllers::Phase::services, type);
        loadSettings();
        PdfAssetStore::instance()->getInvoiceIcons();
        PdfAssetStore::instance()->getInvoiceFonts();
        getDayRegister();
        PrintTemplateStore::instance()->getSavedTemplate();
        getLogoBytes();
        EventHub::publish(SignedInEvent{type});
    } catch (const std::exception &error) {
        qWarning().noquote() << u"SOMETHING WENT WRONG WITH INITIAL SERVICES"_s
                             << QString::fromUtf8(error.what());
    }
}

// Ending runs for every user type: a portal employee's socket must not outlive the login either.
void UserstateController::handleModulesActivation(bool remove)
{
    if (!remove) {
        SessionControllers::start(SessionControllers::Phase::modules, userType());
        return;
    }
    SocketService::instance()->closeSocket();
    SessionControllers::end();
    financialYear = FinancialYearModel{};
}

// Every session-scoped controller and store goes, whatever the user type, so that nothing of
// this login serves the next one's screens. The print controller is the process's and stays.
void UserstateController::handleRemoveAllControllers()
{
    SessionControllers::end();
}

// Reports to the start-up checklist; "completed" also when no register is open.
QCoro::Task<void> UserstateController::getDayRegister()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    StartupHelper::setStatusHandler(u"Day Register"_s, u"loading"_s);
    const api::Result<std::optional<DayRegisterModel>> day =
        api::failureToast(co_await PosServices::getDayRegister());
    if (!self)
        co_return;
    const std::optional<DayRegisterModel> open = day ? *day : std::nullopt;
    if (open) {
        Rx<DayRegisterModel> &dayRegister = DayRegisterStore::instance()->dayRegister;
        dayRegister = *open;
        dayRegister.refresh();
    }
    StartupHelper::setStatusHandler(u"Day Register"_s, u"completed"_s);
}

void UserstateController::getLogoBytes()
{
    const std::optional<QString> &logo = business().logo;
    if (logo && !logo->isEmpty())
        SettingsHelper::cacheLogo();
}

QCoro::Task<bool> UserstateController::logoutV2(bool keepAccountKey)
{
    QPointer self(this);
    handleModulesActivation(true);
    handleRemoveAllControllers();
    token = QString();
    const QString userId = user().id.value_or(QString());

    bool ok = true;
    // A user without an id matches no saved login (a login saved without one has an empty id).
    if (!userId.isEmpty()) {
        const AuthStorage::Sessions saved = co_await storage().readSessions();
        if (!self)
            co_return false;
        const bool found =
            std::any_of(saved.sessions.cbegin(), saved.sessions.cend(),
                        [&userId](const SessionModel &s) { return s.userId == userId; });
        if (saved.status == AuthStorage::ReadStatus::Unavailable) {
            ok = false;
        } else if (found) {
            // Named, not a temporary of the await expression: GCC 12 destroys such a lambda
            // twice.
            const AuthStorage::Change markNotDefault =
                [userId, keepAccountKey](QList<SessionModel> &sessions) {
                    for (SessionModel &session : sessions) {
                        if (session.userId != userId)
                            continue;
                        session.isDefault = false;
                        if (!keepAccountKey)
                            session.authKey.clear();
                        return;
                    }
                };
            ok = co_await storage().updateSessions(markNotDefault);
            if (!self)
                co_return false;
        }
    }
    const bool cleared = co_await storage().clearLogin();
    if (!self)
        co_return false;
    // A store that refused a change still holds the login as it was.
    ok = ok && cleared && !storage().isStoreBehind();

    resetSession();
    EventHub::publish(SignedOutEvent{});
    if (!ok) {
        snackbarV2(AlertType::error, u"Logout Failed"_s);
        returnToAuth(0);
        co_return false;
    }
    returnToAuth(returnToAuthDelayMs);
    co_return true;
}
