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
#include "app/session/pending_session_records.h"
#include "app/session/scaffold_key.h"
#include "platform/secure_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// What screens, helpers and tests read of the signed-in session: the token and user, the
// business with its locations, settings and financial year, the selected location, the local
// settings and the theme mode, plus the few session acts features start (the MPIN guard, the
// theme toggle, logout). The session controller (UserstateController) implements it and adds
// the sign-in and start-up machinery, which only the session's own code includes, so that a
// change there rebuilds a handful of units instead of every screen.
class SessionState : public QObject
{
    Q_OBJECT
public:
    enum class ThemeMode { system, light, dark };

    ~SessionState() override;

    // The registered session controller, or null before start-up made it.
    static SessionState *instance();
    // Creates the session controller and registers it in the container as permanent (start-up,
    // tests); a second call returns the first. `secureStore` defaults to the desktop keyring.
    static SessionState *registerPermanent(std::unique_ptr<SecureStore> secureStore = {});

    ScaffoldKey scaffoldKey;
    Rx<QString> token;
    Rx<bool> isLoading{false};
    Rx<UserModel> user;
    Rx<HrmUserModel> hrmUser;
    Rx<QString> userType; // "orvane_user" or "orvane_hrm_user"
    bool isDarkMode = false;
    Rx<FinancialYearModel> financialYear;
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

    CurrencyModel currency() const;
    // The business's location of that id, or nothing (no id, or one the business has not).
    std::optional<LocationModel> locationOf(const std::optional<QString> &id) const;
    bool showLocationDataOnInvoice() const;
    qint64 getPosLayout() const;
    bool isDarkThemeInForce() const;
    bool handlePermissionCheck(const QList<QString> &permissions) const;
    // Whether the signed-in user holds one of `permissions`; with no session, none. The gate of
    // every screen asks this (PermissionCheckerView's default), and so does a check of one right.
    static bool granted(const QStringList &permissions);
    // Whether the signed-in user may see and open an order that `addedBy` took and
    // `serviceStaff` serves (user ids, empty when the order names none).
    bool orderEditingPermissionHandler(const QString &addedBy, const QString &serviceStaff) const;

    QCoro::Task<bool> toggleDarkMode();
    // The MPIN guard of a protected action: true at once while the user's MPIN lock is off;
    // otherwise asks for the MPIN pad and completes when it closes, true only for the right
    // MPIN. `isClosable`: whether the pad may be closed without one.
    QCoro::Task<bool> passcodeAuth(bool isClosable = true);
    // Asks the MPIN pad for the user's stored MPIN whether the lock is on or not (the lock's own
    // switch asks it before turning the lock off, or on again): true once it was entered right.
    QCoro::Task<bool> checkMpin(bool isClosable = true);
    // Asks the MPIN pad for a new MPIN, entered twice: the four digits once both entries agreed,
    // nothing when the pad was closed first. Nothing is stored here.
    QCoro::Task<std::optional<QString>> createMpin();

    // Wrong MPINs in a row in this signed-in session, over the sign-in gate and every guard
    // dialog alike. A right MPIN, every sign-in and the end of the session start it anew, so one
    // user's mistakes never count against the next login.
    int wrongMpinAttempts() const { return m_wrongMpinAttempts; }
    int countWrongMpin() { return ++m_wrongMpinAttempts; }
    void resetWrongMpinAttempts() { m_wrongMpinAttempts = 0; }

    // Session end: see UserstateController.
    virtual void resetSession() = 0;
    virtual QCoro::Task<bool> logoutV2(bool keepAccountKey) = 0;

Q_SIGNALS:
    // Something changed that has no observable value of its own (the theme mode toggle).
    void updated();
    // passcodeAuth asks for the MPIN pad: the MPIN feature's view shows it and calls `answer`
    // exactly once, with true once the right MPIN was entered, false when the pad closed without.
    void mpinPromptRequested(std::function<void(bool passed)> answer, bool isClosable);
    // createMpin asks for the pad in its creation mode: the MPIN feature's view shows it and calls
    // `answer` exactly once, with the new MPIN, or nothing when the pad closed without one.
    void mpinCreationRequested(std::function<void(std::optional<QString> mpin)> answer);

protected:
    explicit SessionState(QObject *parent = nullptr);

    // Passes a chosen light or dark mode on to the theme controller, which restyles the window.
    void applyThemeMode();
    bool isMpinEnabled() const;

private:
    int m_wrongMpinAttempts = 0;
};
