#include "app/modules/auth/controllers/auth_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/json/codec.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/user_settings_model.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/auth/services/services.h"
#include "app/modules/mpin/controllers/mpin_controller.h"
#include "app/modules/mpin/views/mpin_view_wrapper.h"
#include "app/modules/subscription/models/user_device_model.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/userstate_controller.h"
#include "app/utils/log.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/snackbar.h"
#include "platform/device_info.h"
#include "platform/linux_device_info.h"

#include <QApplication>
#include <QPointer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString appVersion = u"2.4.1"_s;
constexpr qint64 appBuildNumber = 1000;

std::shared_ptr<DeviceInfo> &deviceInfo()
{
    static std::shared_ptr<DeviceInfo> info = std::make_shared<LinuxDeviceInfo>();
    return info;
}

// A sign-in reply read in full before anything of it reaches the session controller.
struct VerifiedSignIn
{
    QString token;
    std::optional<BusinessModel> business;
    std::optional<QList<LocationModel>> locations;
    std::optional<BusinessSettings> businessSettings;
    std::optional<UserSettingsModel> userSettings;
    std::optional<FinancialYearModel> financialYear;
    UserModel user;
    std::optional<HrmUserModel> hrmUser;
};

// The portal's employee record takes the user's locations as their ids only. Throws
// codec::ReadError when the user is not a readable staff member.
HrmUserModel hrmUserFrom(const boost::json::object &user)
{
    boost::json::object raw = user;
    if (auto *locations = raw.if_contains("locations"); locations && locations->is_array()) {
        boost::json::array ids;
        for (const boost::json::value &location : locations->get_array()) {
            const boost::json::object *object = location.if_object();
            const boost::json::value *id = object ? object->if_contains("_id") : nullptr;
            ids.push_back(id ? *id : location);
        }
        *locations = std::move(ids);
    }
    return HrmUserModel::fromJson(raw);
}

// Throws codec::ReadError when a part has the wrong type or "user" is missing.
VerifiedSignIn readVerified(const boost::json::object &reply, const QString &type)
{
    const codec::Reader r(reply);
    VerifiedSignIn in;
    in.token = r.requiredText("token");
    in.business = r.record<BusinessModel>("business");
    in.locations = r.list<LocationModel>("allLocations");
    in.businessSettings = r.record<BusinessSettings>("businessSettings");
    in.userSettings = r.record<UserSettingsModel>("userSettings");
    in.financialYear = r.record<FinancialYearModel>("financialYear");
    in.user = r.requiredRecord<UserModel>("user");
    // Present: requiredRecord() above throws without it.
    if (const auto user = r.object("user"); user && type == Services::hrmUserType)
        in.hrmUser = hrmUserFrom(*user);
    return in;
}

void commit(UserstateController *session, VerifiedSignIn in, const QString &type)
{
    session->resetWrongMpinAttempts();
    session->token = in.token;
    session->userType = type;
    if (in.business)
        session->business = std::move(*in.business);
    if (in.locations)
        session->locations.assign(std::move(*in.locations));
    if (in.businessSettings)
        session->businessSettings = std::move(*in.businessSettings);
    if (in.userSettings)
        session->userSettings = std::move(*in.userSettings);
    if (in.financialYear)
        session->financialYear = std::move(*in.financialYear);
    session->user = std::move(in.user);
    if (in.hrmUser)
        session->hrmUser = std::move(*in.hrmUser);
}

// Replacing the stack closes "/auth"; this controller is deleted only after the current event, so
// the handler that navigates finishes first.
void replaceStack(QStringView page, bool mpinGate = false)
{
    PageStack::replaceAll(page);
    if (!mpinGate)
        return;
    const auto closeGate = [] {
        if (PageStack::current() == MpinViewWrapper::pageName)
            PageStack::back();
    };
    auto *mpin = Container::put(new MpinController);
    mpin->initData([closeGate](const QString &) { closeGate(); }, false, false, closeGate);
    PageStack::push(MpinViewWrapper::pageName);
}

} // namespace

AuthController::AuthController(QObject *parent)
    : QObject(parent)
    , userState(Container::find<UserstateController>())
{
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        if (otpCountdown() > 0)
            otpCountdown = otpCountdown() - 1;
        if (otpCountdown() <= 0)
            m_countdown.stop();
    });
}

AuthController::~AuthController() = default;

void AuthController::useDeviceInfo(std::shared_ptr<DeviceInfo> info)
{
    deviceInfo() = std::move(info);
}

boost::json::object AuthController::getId()
{
    const std::shared_ptr<DeviceInfo> info = deviceInfo();
    if (!info)
        throw std::runtime_error("no device information service");
    const QString id = info->machineId();
    if (id.isEmpty())
        throw std::runtime_error("the device identifier could not be read");
    const QString osVersion = info->osVersion();
    const QString model = info->deviceModel();
    codec::Writer record;
    record.add("platform", devicePlatform.toString())
        .add("info", id)
        .add("os_version", osVersion.isEmpty() ? u"N/A"_s : osVersion)
        .add("device_model", model.isEmpty() ? u"N/A"_s : model)
        .add("otherInfo", boost::json::object());
    return record.take();
}

QString AuthController::getUserTypeName(const std::optional<QString> &type)
{
    if (type == Services::businessUserType)
        return u"ERP"_s;
    if (type == Services::hrmUserType)
        return u"HRM"_s;
    return u"Expired"_s;
}

QCoro::Task<void> AuthController::onReady()
{
    QPointer self(this);
    co_await sessionInit();
    if (!self)
        co_return;
    co_await checkLoginV2();
}

QCoro::Task<void> AuthController::sessionInit()
{
    QPointer self(this);
    if (!userState) {
        isLoading = false;
        co_return;
    }
    const AuthStorage::Sessions stored = co_await userState->storage().readSessions();
    if (!self)
        co_return;
    switch (stored.status) {
    case AuthStorage::ReadStatus::Ok: sessions.assign(stored.sessions); break;
    case AuthStorage::ReadStatus::NothingStored: break;
    case AuthStorage::ReadStatus::Unreadable:
    case AuthStorage::ReadStatus::Unavailable: isLoading = false; break;
    }
}

QCoro::Task<AuthController::CheckResult> AuthController::checkLoginV2()
{
    return checkLogin(false);
}

void AuthController::dropUnverified()
{
    if (!userState)
        return;
    userState->token = QString();
    userState->userType = QString();
}

// The sign-in check. `loginChosen`: the user has just picked a saved login, which counts as the
// stored login flag.
QCoro::Task<AuthController::CheckResult> AuthController::checkLogin(bool loginChosen)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    bool keyLent = false;
    try {
        if (!userState)
            throw std::runtime_error("no session controller");
        AuthStorage &storage = userState->storage();
        SessionModel candidate;
        const bool flagged = loginChosen || co_await storage.hasLoginFlag();
        if (!self)
            co_return CheckResult::stayed;
        if (flagged) {
            for (const SessionModel &session : sessions()) {
                if (session.isDefault) {
                    candidate = session;
                    break;
                }
            }
        }
        const QString key = candidate.authKey;
        const QString type = candidate.userType.value_or(QString());
        const QString financialYear = userState->financialYear().id.value_or(QString());

        if (key.isEmpty() || key == u"0"_s || type.isEmpty()) {
            const bool openForm = loginChosen || co_await storage.hasLoginFlag();
            if (!self)
                co_return CheckResult::stayed;
            if (openForm)
                PageStack::push(loginViewPage);
            co_return openForm ? CheckResult::loginForm : CheckResult::stayed;
        }

        // The device record first: without it no request goes out and no key is lent.
        boost::json::object body = getId();
        body["app_version"] = codec::toJsonString(appVersion);
        body["app_build_number"] = appBuildNumber;

        // The request is authorised by the saved key; it stays the session's token only once
        // the reply is verified.
        userState->token = key;
        userState->userType = type;
        keyLent = true;
        const QString playground = userState->playgroundBusinessId();
        const QString businessId =
            !playground.isEmpty() ? playground : candidate.businessId.value_or(QString());
        const ApiReq::Result reply =
            co_await Services::verifyLogin(businessId, codec::encodeBytes(body), financialYear);
        if (!self)
            co_return CheckResult::stayed;
        if (!reply) {
            api::failureToast(reply.error());
            dropUnverified();
            co_return CheckResult::stayed;
        }

        const boost::json::value *success = reply->if_contains("success");
        if (success && success->is_bool() && !success->get_bool()) {
            dropUnverified();
            const codec::Reader r(*reply);
            std::optional<QString> response;
            try {
                response = r.text("response");
            } catch (const codec::ReadError &) {
            }
            snackbarV2(AlertType::error, response.value_or(u"Something went wrong"_s));
            const boost::json::value *data = reply->if_contains("data");
            if (data && data->is_object()) {
                const UserDeviceModel device = UserDeviceModel::fromJson(data->get_object());
                if (device.isBlacklisted == true || device.isWhitelisted == false) {
                    busy.keep();
                    PageStack::replaceAll(devicePage, device);
                    co_return CheckResult::devicePage;
                }
            }
            co_return CheckResult::stayed;
        }

        const boost::json::value *token = reply->if_contains("token");
        if (!token || token->is_null() || (token->is_string() && token->get_string().empty())) {
            dropUnverified();
            snackbarV2(AlertType::error, u"Token Not Found"_s);
            co_return CheckResult::stayed;
        }

        VerifiedSignIn verified = readVerified(*reply, type);
        commit(userState, std::move(verified), type);
        keyLent = false;
        userState->setDeafultLocation();
        userState->handleModulesActivation(false);

        co_await storage.setLoginFlag();
        if (!self)
            co_return CheckResult::signedIn;

        const UserModel &user = userState->user();
        if (!user.isProfileCompleted.value_or(false) &&
            (!user.business || user.business->isEmpty())) {
            busy.keep();
            replaceStack(routes::businessRegistration);
            co_return CheckResult::signedIn;
        }
        StartupHelper::handleLoading(type);
        userState->initialServices(userState->token());
        if (type == Services::hrmUserType) {
            replaceStack(routes::hrmMyportalLanding);
        } else {
            const bool mpin = userState->userSettings().security.isMPINEnabled.value_or(false);
            replaceStack(routes::layout, mpin);
        }
        busy.keep();
        co_return CheckResult::signedIn;
    } catch (const std::exception &error) {
        if (!self)
            co_return CheckResult::stayed;
        if (keyLent)
            dropUnverified();
        writeLog(u"[ERROR] Sign-in check: "_s + QString::fromUtf8(error.what()));
        snackbarV2(AlertType::error, u"Error! (ECACCL2)"_s);
        if (userState && userState->isTestMode())
            snackbarV2(AlertType::error, QString::fromUtf8(error.what()));
    }
    co_return CheckResult::stayed;
}

QCoro::Task<bool> AuthController::storeSessions(QList<SessionModel> updated)
{
    QPointer self(this);
    if (!userState)
        co_return false;
    // Named before the await: GCC 12 destroys a lambda written inside the await expression twice.
    AuthStorage::Change change = [wanted = std::move(updated)](QList<SessionModel> &list) {
        list = wanted;
    };
    const bool stored = co_await userState->storage().updateSessions(std::move(change));
    if (!self)
        co_return stored;
    if (!stored)
        snackbarV2(AlertType::error, u"The saved accounts could not be updated"_s);
    co_return stored;
}

QCoro::Task<AuthController::CheckResult> AuthController::sessionLoginHandler(SessionModel session)
{
    QPointer self(this);
    const qsizetype position = sessions().indexOf(session);
    if (position < 0)
        co_return CheckResult::stayed;
    BusyGuard busy(isLoading);
    QList<SessionModel> updated = sessions();
    AuthStorage::makeOnlyDefault(updated, position);
    const bool stored = co_await storeSessions(updated);
    if (!self || !stored)
        co_return CheckResult::stayed;
    // The sign-in check holds the flag from here and clears it unless it leaves the page.
    busy.keep();
    sessions.assign(updated);
    co_await sessionInit();
    if (!self)
        co_return CheckResult::stayed;
    co_return co_await checkLogin(true);
}

QCoro::Task<void> AuthController::sessionNameEditingHandler(qsizetype position)
{
    QPointer self(this);
    if (position < 0 || position >= sessions.size())
        co_return;
    BusyGuard busy(isLoading);
    QList<SessionModel> updated = sessions();
    updated[position].sessionName = sessionNameController();
    const bool stored = co_await storeSessions(updated);
    if (!self)
        co_return;
    if (stored)
        sessions.assign(updated);
    busy.release();
    Q_EMIT closeDialogRequested();
}

QCoro::Task<void> AuthController::sessionDeleteHandler(qsizetype position)
{
    QPointer self(this);
    if (position < 0 || position >= sessions.size())
        co_return;
    BusyGuard busy(isLoading);
    QList<SessionModel> updated = sessions();
    updated.removeAt(position);
    const bool stored = co_await storeSessions(updated);
    if (!self)
        co_return;
    if (stored)
        sessions.assign(updated);
    busy.release();
    Q_EMIT closeDialogRequested();
}

void AuthController::handleAddAccount(const QWidget *context)
{
    if (ResponsiveWidget::isSmallScreen(context)) {
        Q_EMIT accountKindSheetRequested();
        return;
    }
    openLoginForm(Services::businessUserType);
}

void AuthController::openLoginForm(const QString &type)
{
    userType = type;
    PageStack::push(loginViewPage);
}

void AuthController::eneableTestMode()
{
    if (!userState)
        return;
    const bool enabled = !userState->isTestMode();
    userState->isTestMode = enabled;
    snackbarV2(AlertType::success, u"TestMode "_s + (enabled ? u"true"_s : u"false"_s));
}

QString AuthController::phoneNumber() const
{
    QString dialCode = countryCodeController();
    dialCode.remove(u'+');
    return dialCode + phoneController();
}

void AuthController::switchSignUp(bool signUp)
{
    snackbarV2(AlertType::success, signUp ? u"Successfully Switched to Sign Up"_s
                                          : u"Successfully Switched to Sign In"_s);
    isSignUp = signUp;
}

QCoro::Task<void> AuthController::getOtp()
{
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while loading"_s);
        co_return;
    }
    BusyGuard busy(isLoading);
    QPointer self(this);
    if (phoneController().isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter a valid Phone Number"_s);
    } else {
        const ApiReq::Result sent =
            co_await Services::loginGetOtp(isSignUp(), phoneNumber(), userType());
        if (!self)
            co_return;
        if (!sent) {
            api::failureToast(sent.error());
        } else {
            snackbarV2(AlertType::success, u"OTP Has been sent via WhatsApp"_s);
            otpController = QString();
            PageStack::push(verifyOtpViewPage);
        }
    }
}

QCoro::Task<void> AuthController::submitOtp()
{
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while loading"_s);
        co_return;
    }
    BusyGuard busy(isLoading);
    QPointer self(this);
    const QString code = otpController();
    if (code.size() < otpLength) {
        snackbarV2(AlertType::error, u"Please enter a valid OTP"_s);
        co_return;
    }
    codec::Writer password;
    password.add("password", code);
    const QByteArray body = codec::encodeBytes(password.take());
    const ApiReq::Result reply = co_await Services::loginSubmitOtp(body, phoneNumber(), userType());
    if (!self)
        co_return;
    if (!reply) {
        api::failureToast(reply.error());
        co_return;
    }

    // The reply is read in full before the login is saved or flagged.
    QString type;
    QString token;
    UserModel user;
    BusinessModel business;
    try {
        const codec::Reader r(*reply);
        type = r.text("userType").value_or(QString());
        if (!type.isEmpty()) {
            token = r.requiredText("token");
            user = r.requiredRecord<UserModel>("user");
            business = r.requiredRecord<BusinessModel>("business");
        }
    } catch (const codec::ReadError &error) {
        writeLog(u"[ERROR] One-time password reply: "_s + error.key() + u": "_s + error.reason());
        type.clear();
    }
    if (type.isEmpty() || token.isEmpty()) {
        snackbarV2(AlertType::error, u"Login Failed, Please try again"_s);
        co_return;
    }

    const QString phone = user.phone ? QString::number(*user.phone) : QString();
    const QString label =
        type == Services::hrmUserType ? phone : user.userName.value_or(u"User "_s + phone);
    if (userState) {
        const bool flagged = co_await userState->storage().setLoginFlag();
        if (!self || !flagged)
            co_return;
    }
    const CheckResult result = co_await sessionHandler(user, token, business, type, label);
    if (!self)
        co_return;
    if (result == CheckResult::signedIn)
        snackbarV2(AlertType::success, u"OTP Has been verified"_s);
}

QCoro::Task<AuthController::CheckResult> AuthController::sessionHandler(UserModel user,
                                                                        QString token,
                                                                        BusinessModel business,
                                                                        QString type, QString label)
{
    QPointer self(this);
    if (!userState)
        co_return CheckResult::stayed;
    SessionModel fresh;
    fresh.userId = user.id.value_or(QString());
    fresh.userType = type;
    fresh.name = label;
    fresh.businessId = business.id.value_or(QString());
    fresh.authKey = token;
    fresh.isDefault = true;
    // Only a pointer into this frame is captured (see storeSessions).
    const SessionModel *made = &fresh;
    AuthStorage::Change change = [made](QList<SessionModel> &list) {
        const SessionModel &fresh = *made;
        SessionModel added = fresh;
        added.sessionName = u"Account "_s + QString::number(list.size() + 1);
        qsizetype position = -1;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).userId == fresh.userId) {
                position = i;
                break;
            }
        }
        if (position < 0) {
            list.append(added);
            position = list.size() - 1;
        } else {
            list[position].authKey = fresh.authKey;
            list[position].userType = fresh.userType;
        }
        AuthStorage::makeOnlyDefault(list, position);
    };
    const bool stored = co_await userState->storage().updateSessions(std::move(change));
    if (!self)
        co_return CheckResult::stayed;
    if (!stored) {
        snackbarV2(AlertType::error, u"Login Failed, Please try again"_s);
        co_return CheckResult::stayed;
    }
    co_await sessionInit();
    if (!self)
        co_return CheckResult::stayed;
    co_return co_await checkLoginV2();
}

void AuthController::resendOtp()
{
    PageStack::back();
    isLoading = false;
}

void AuthController::startCountdown()
{
    if (m_countdown.isActive() || otpCountdown() <= 0)
        return;
    m_countdown.start();
}
