#pragma once

#include "app/core/rx.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/settings_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_settings_model.h"
#include "app/helpers/startup_helper.h"
#include "app/session/pending_session_records.h"
#include "app/session/scaffold_key.h"
#include "platform/secure_store.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>

class AuthStorage;

// The state of the signed-in session, shared by every screen: the token and user, the business
// with its locations, settings and financial year, the selected location, the local settings
// and the theme mode. One instance lives from start-up to process end. What only some screens
// read has a permanent store of its own, which the session fills at sign-in and empties at its
// end: SideMenuState, PrintTemplateStore, PrinterStore, PdfAssetStore, DayRegisterStore
// (session_fwd.h names them all).
//
// The controller holds no widgets. The loading dialog, the MPIN prompt and the window-close
// question are shown by the window (SessionUiHost), which follows the signals and hooks below.
class UserstateController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"UserstateController";

    enum class ThemeMode { system, light, dark };

    // Shows the MPIN pad; runs onSuccess once the right MPIN was entered, nothing on cancel.
    using MpinPrompt = std::function<void(std::function<void()> onSuccess, bool isClosable)>;

    // `secureStore` defaults to the desktop keyring.
    explicit UserstateController(std::unique_ptr<SecureStore> secureStore = {},
                                 QObject *parent = nullptr);
    ~UserstateController() override;

    // Creates the controller and registers it in the container as permanent (start-up).
    static UserstateController *registerPermanent(std::unique_ptr<SecureStore> secureStore = {});

    // Fields, named as the rest of the application reads them.
    ScaffoldKey scaffoldKey;
    Rx<QString> token;
    Rx<bool> isLoading{false};
    Rx<UserModel> user;
    Rx<HrmUserModel> hrmUser;
    Rx<QString> userType; // "orvane_user" or "orvane_hrm_user"
    bool isDarkMode = false;
    Rx<FinancialYearModel> financialYear;
    Rx<StartupControllerModel> startupModel;
    Rx<QString> copiedWidgetJson;
    Rx<SettingsModel> settings;
    Rx<BusinessSettings> businessSettings;
    Rx<UserSettingsModel> userSettings;
    Rx<bool> isTestMode{false};
    Rx<BusinessModel> business;
    RxList<LocationModel> locations;
    Rx<LocationModel> selectedLocation;
    Rx<QString> playgroundBusinessId;
    // Light or dark as chosen with toggleDarkMode; the window starts following the system.
    Rx<ThemeMode> themeMode{ThemeMode::system};

    // The saved logins ("authData", "isLogin", "authKey").
    AuthStorage &storage() const { return *m_storage; }

    CurrencyModel currency() const;
    bool showLocationDataOnInvoice() const;
    qint64 getPosLayout() const;
    bool isDarkThemeInForce() const;

    void showLoading();
    void hideLoading();
    QCoro::Task<bool> toggleDarkMode();
    void passcodeAuth(std::function<void()> action, bool isClosable = true);
    void setDeafultLocation();
    QCoro::Task<void> loadSettings();
    QCoro::Task<bool> closeAppHandler();
    // Ends the local WhatsApp bot's browser; true once it is gone (or there is none). The bot
    // feature sets it when it registers; unset, there is no bot to end.
    static inline QCoro::Task<bool> (*endLocalBot)() = nullptr;
    bool handlePermissionCheck(const QList<QString> &permissions) const;
    void resetSession();

    // What one signed-in login starts and ends. initialServices runs after the sign-in check
    // stored the reply; its loaders are started, not awaited.
    void initialServices(const QString &loginToken);
    // False (sign-in): registers the optional modules' controllers. True (session end): closes
    // the socket, removes them and clears the financial year.
    void handleModulesActivation(bool remove);
    // Removes the long-lived list controllers of initialServices (not the print controller).
    void handleRemoveAllControllers();
    // Loads the open day register into DayRegisterStore (the start-up checklist's "Day
    // Register" step).
    QCoro::Task<void> getDayRegister();
    void getLogoBytes();
    // Ends the login and returns to "/auth"; `keepAccountKey` is the answer to "Do you want to
    // save this account?". True when the saved logins were brought up to date.
    QCoro::Task<bool> logoutV2(bool keepAccountKey);

    // The pause between the end of a session and the return to "/auth".
    static constexpr int returnToAuthDelayMs = 300;

    // Installed by the MPIN feature; see passcodeAuth.
    void setMpinPrompt(MpinPrompt prompt) { m_mpinPrompt = std::move(prompt); }

    // Wrong MPINs in a row in this signed-in session, over the sign-in gate and every guard
    // dialog alike. A right MPIN, every sign-in and the end of the session start it anew, so one
    // user's mistakes never count against the next login.
    int wrongMpinAttempts() const { return m_wrongMpinAttempts; }
    int countWrongMpin() { return ++m_wrongMpinAttempts; }
    void resetWrongMpinAttempts() { m_wrongMpinAttempts = 0; }

Q_SIGNALS:
    // The blocking loading dialog is to be shown / closed.
    void loadingDialogRequested();
    void loadingDialogDismissed();
    // Something changed that has no observable value of its own (the theme mode toggle).
    void updated();

private:
    // Passes a chosen light or dark mode on to the theme controller, which restyles the window.
    void applyThemeMode();
    bool isMpinEnabled() const;
    bool isLocalWhatsappBotEnabled() const;

    AuthStorage *m_storage;
    MpinPrompt m_mpinPrompt;
    int m_wrongMpinAttempts = 0;
};
