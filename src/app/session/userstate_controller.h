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
#include "app/session/session_state.h"

#include <QString>

#include <QCoroTask>

#include <memory>

class AuthStorage;

// The session controller: SessionState (what screens read of the session) plus what one login
// starts and ends: the saved logins, the start-up checklist, the session-scoped controllers
// (SessionControllers), the local settings. One instance lives from start-up to process end. What
// only some screens read has a permanent store of its own, which the session fills at sign-in and
// empties at its end: SideMenuState, PrintTemplateStore, PrinterStore, PdfAssetStore,
// DayRegisterStore (session_fwd.h names them all). Screens and helpers include
// session_state.h; this header is for the session's own machinery.
//
// The controller holds no widgets. The loading dialog and the window-close question are shown
// by the window (SessionUiHost), the MPIN pad by the MPIN feature, each following the signals.
class UserstateController : public SessionState
{
    Q_OBJECT
public:
    // `secureStore` defaults to the desktop keyring.
    explicit UserstateController(std::unique_ptr<SecureStore> secureStore = {},
                                 QObject *parent = nullptr);
    ~UserstateController() override;

    // Creates the controller and registers it in the container as permanent (start-up).
    static UserstateController *registerPermanent(std::unique_ptr<SecureStore> secureStore = {});

    Rx<StartupControllerModel> startupModel;
    Rx<QString> copiedWidgetJson;

    // The saved logins ("authData", "isLogin", "authKey").
    AuthStorage &storage() const { return *m_storage; }

    void showLoading();
    void hideLoading();
    void setDeafultLocation();
    QCoro::Task<void> loadSettings();
    QCoro::Task<bool> closeAppHandler();
    void resetSession() override;

    // What one signed-in login starts and ends. initialServices runs after the sign-in check
    // stored the reply; its loaders are started, not awaited.
    void initialServices(const QString &loginToken);
    // False (sign-in): makes the optional modules' controllers. True (session end): closes the
    // socket, ends every session-scoped controller and clears the financial year.
    void handleModulesActivation(bool remove);
    // Ends every session-scoped controller and store (not the print controller, the process's).
    void handleRemoveAllControllers();
    // Loads the open day register into DayRegisterStore (the start-up checklist's "Day
    // Register" step).
    QCoro::Task<void> getDayRegister();
    void getLogoBytes();
    // Ends the login and returns to "/auth"; `keepAccountKey` is the answer to "Do you want to
    // save this account?". True when the saved logins were brought up to date.
    QCoro::Task<bool> logoutV2(bool keepAccountKey) override;

    // The pause between the end of a session and the return to "/auth".
    static constexpr int returnToAuthDelayMs = 300;

Q_SIGNALS:
    // The blocking loading dialog is to be shown / closed.
    void loadingDialogRequested();
    void loadingDialogDismissed();

private:
    bool isLocalWhatsappBotEnabled() const;

    AuthStorage *m_storage;
};
