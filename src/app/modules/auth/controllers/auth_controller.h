#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/business_model.h"
#include "app/data/models/session_model.h"
#include "app/data/models/user_model.h"
#include "app/routes/route.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <boost/json/object.hpp>

#include <memory>

struct UserDeviceModel;

class DeviceInfo;
class QWidget;
class UserstateController;

// Everything of sign-in on one controller: the saved-sessions page of "/auth", the sign-in
// check that runs over it, and the one-time-password login pushed over it.
//
// The session controller is filled only from a sign-in reply that was read in full: a refused,
// missing or malformed reply leaves it as it was and takes back the saved key that was lent to
// it for the request. The login flag "isLogin" is stored only once a sign-in was verified.
//
// The controller holds no widgets: pages follow its observable values and signals, and it moves
// the page stack by page name (PageStack).
class AuthController : public QObject
{
    Q_OBJECT
public:
    // Where a sign-in check left the user.
    enum class CheckResult {
        stayed,     // on the saved-sessions page (no key, no reply, refusal, failure)
        loginForm,  // the login form was opened
        devicePage, // the device is blocked or awaits approval
        signedIn,   // the session is filled and the application opens
    };
    Q_ENUM(CheckResult)

    static inline const QString loginViewPage = QStringLiteral("LoginView");
    static inline const QString verifyOtpViewPage = QStringLiteral("VerifyOtpView");
    // The refused device's page, opened with its record.
    static constexpr Route<UserDeviceModel> devicePage{u"DeviceUnauthorisedView"};
    static constexpr int otpLength = 6;
    static constexpr int otpCountdownStart = 30;

    explicit AuthController(QObject *parent = nullptr);
    ~AuthController() override;

    // Text-field controllers: the pages show these texts and write what the user types back.
    Rx<QString> sessionNameController;
    Rx<QString> countryCodeController{QStringLiteral("+91")};
    Rx<int> otpCountdown{otpCountdownStart};
    Rx<bool> isSignUp{false};
    Rx<QString> userType{QStringLiteral("orvane_user")};
    RxList<SessionModel> sessions;
    Rx<bool> isLoading{true};
    // The code and the mobile number: form fields, so the pages build their editors from them.
    TextField otpController{QString()};
    TextField phoneController{QString()};
    UserstateController *userState;

    // Saved-sessions page and sign-in check.
    QCoro::Task<void> onReady();
    QCoro::Task<void> sessionInit();
    QCoro::Task<CheckResult> checkLoginV2();
    QCoro::Task<CheckResult> sessionLoginHandler(SessionModel session);
    QCoro::Task<void> sessionNameEditingHandler(qsizetype position);
    QCoro::Task<void> sessionDeleteHandler(qsizetype position);
    // From 768 pixels a business user's login form; on a small window the account-kind sheet.
    void handleAddAccount(const QWidget *context);
    // Sets the kind of account and opens the login form.
    void openLoginForm(const QString &type);
    void eneableTestMode();
    static QString getUserTypeName(const std::optional<QString> &type);

    // One-time-password login.
    QCoro::Task<void> getOtp();
    QCoro::Task<void> submitOtp();
    QCoro::Task<CheckResult> sessionHandler(UserModel user, QString token, BusinessModel business,
                                            QString type, QString label);
    void resendOtp();
    void startCountdown();
    bool isCountdownRunning() const { return m_countdown.isActive(); }
    void switchSignUp(bool signUp);
    // The dial code without "+" followed by the mobile number.
    QString phoneNumber() const;

    // The device record of the sign-in body, without the two app keys. Throws when the device
    // has no identifier: a device the server cannot tell apart must not be signed in.
    static boost::json::object getId();
    // The platform's device information; tests hand in their own.
    static void useDeviceInfo(std::shared_ptr<DeviceInfo> info);

Q_SIGNALS:
    // The rename dialog is done.
    void closeDialogRequested();
    // A small window asks which kind of account to log in.
    void accountKindSheetRequested();
    void otpFocusRequested();

private:
    QCoro::Task<CheckResult> checkLogin(bool loginChosen);
    // Writes `updated` as the saved list; reports a failure and returns false.
    QCoro::Task<bool> storeSessions(QList<SessionModel> updated);
    // Takes back the key lent to the session controller for a request that was not verified.
    void dropUnverified();

    QTimer m_countdown;
};
