#include "app/session/session_state.h"

#include "app/core/container.h"
#include "app/helpers/shared_pref.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/date_periods.h"
#include "app/utils/formatting.h"
#include "app/utils/log.h"
#include "app/utils/permission_checks.h"
#include "app/widgets/permission_checker_view.h"

#include <QMetaMethod>

#include <QCoroSignal>

#include <QPointer>
#include <memory>

using namespace Qt::StringLiterals;

SessionState::SessionState(QObject *parent)
    : QObject(parent)
{
    // The period choosers' "Current Financial Year" is the session's year unless a screen says
    // otherwise.
    DatePeriod::setSessionFinancialYear(
        [self = QPointer<SessionState>(this)]() -> std::optional<DatePeriod::Range> {
            if (!self)
                return std::nullopt;
            const FinancialYearModel &year = self->financialYear();
            if (!year.startDate || !year.endDate)
                return std::nullopt;
            const QDate start = year.startDate->dateTime().toLocalTime().date();
            const QDate end = year.endDate->dateTime().toLocalTime().date();
            if (!start.isValid() || !end.isValid())
                return std::nullopt;
            return DatePeriod::Range{start, end};
        });
    // Every amount on screen is shown at the business's decimal places.
    formatting::setAmountDecimals([self = QPointer<SessionState>(this)] {
        return self ? int(self->businessSettings().generalSettings.decimalPoints) : 2;
    });
    // Every screen's gate asks the signed-in user's rights unless it names a test of its own.
    PermissionCheckerView::setDefaultChecker(&SessionState::granted);
}

SessionState::~SessionState() = default;

CurrencyModel SessionState::currency() const
{
    if (const std::optional<CurrencyModel> &currency = selectedLocation().currency)
        return *currency;
    CurrencyModel rupee;
    rupee.id = u"637f47f6cfbb3b0941f21ca0"_s;
    rupee.name = u"Rupee"_s;
    rupee.shortName = u"INR"_s;
    rupee.symbol = u"₹"_s;
    rupee.isDecimalsAllowed = true;
    return rupee;
}

std::optional<LocationModel> SessionState::locationOf(const std::optional<QString> &id) const
{
    if (!id)
        return std::nullopt;
    for (const LocationModel &at : locations.get()) {
        if (at.id == id)
            return at;
    }
    return std::nullopt;
}

bool SessionState::showLocationDataOnInvoice() const
{
    return business().showLocationDataOnInvoice.value_or(false);
}

qint64 SessionState::getPosLayout() const
{
    const auto &pos = settings().posSettings;
    return pos && pos->posLayout ? *pos->posLayout : 1;
}

// The theme controller styles the window and so knows the mode in force; before it exists
// (early start-up, tests of this controller alone) the chosen mode decides.
bool SessionState::isDarkThemeInForce() const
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

void SessionState::applyThemeMode()
{
    auto *theme = Container::find<ThemeConfigController>();
    if (!theme || themeMode() == ThemeMode::system)
        return;
    theme->setDarkMode(themeMode() == ThemeMode::dark);
}

bool SessionState::isMpinEnabled() const
{
    return userSettings().security.isMPINEnabled.value_or(false);
}

namespace {

std::optional<PermissionHolder> sessionPermissionHolder(const UserModel &current)
{
    std::optional<PermissionHolder> holder;
    if (current.id && !current.id->isEmpty()) {
        holder = PermissionHolder{};
        holder->userId = current.id;
        holder->isAdmin = current.admin.value_or(false);
        if (current.role)
            holder->rolePermissions = current.role->permissions;
    }
    return holder;
}

} // namespace

bool SessionState::handlePermissionCheck(const QList<QString> &permissions) const
{
    return checkPermissions(sessionPermissionHolder(user()), permissions);
}

bool SessionState::granted(const QStringList &permissions)
{
    const SessionState *session = instance();
    return session && session->handlePermissionCheck(permissions);
}

bool SessionState::orderEditingPermissionHandler(const QString &addedBy,
                                                 const QString &serviceStaff) const
{
    return checkOrderEditingPermission(sessionPermissionHolder(user()), addedBy, serviceStaff);
}

// The new mode is stored as "isDarkMode" (true for dark); the result is whether that write
// succeeded. The mode changes for this run either way.
QCoro::Task<bool> SessionState::toggleDarkMode()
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

namespace {

// Carries the pad's answer to the waiting coroutine; it outlives the session if it must.
class MpinAnswer : public QObject
{
    Q_OBJECT
public:
    bool given = false;
    std::optional<QString> mpin;

Q_SIGNALS:
    void answered();
};

// Emits the request with a one-shot answer and waits for it; a pad may answer before the wait
// begins, and a second answer is ignored.
template<typename Emit>
QCoro::Task<std::optional<QString>> askPad(Emit emitRequest)
{
    auto answer = std::make_shared<MpinAnswer>();
    emitRequest([answer](std::optional<QString> mpin) {
        if (std::exchange(answer->given, true))
            return;
        answer->mpin = std::move(mpin);
        Q_EMIT answer->answered();
    });
    if (!answer->given)
        co_await qCoro(answer.get(), &MpinAnswer::answered);
    co_return answer->mpin;
}

} // namespace

// Until the MPIN feature's view follows mpinPromptRequested, a user with an MPIN is refused: a
// protected action must never slip past the lock.
QCoro::Task<bool> SessionState::passcodeAuth(bool isClosable)
{
    if (!isMpinEnabled())
        co_return true;
    co_return co_await checkMpin(isClosable);
}

QCoro::Task<bool> SessionState::checkMpin(bool isClosable)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&SessionState::mpinPromptRequested))) {
        writeLog(u"[ERROR] MPIN prompt not available; the guarded action was not run"_s);
        co_return false;
    }
    QPointer self(this);
    const auto request = [self,
                          isClosable](const std::function<void(std::optional<QString>)> &answer) {
        if (!self) {
            answer(std::nullopt);
            return;
        }
        Q_EMIT self->mpinPromptRequested(
            [answer](bool passed) { answer(passed ? std::optional(QString()) : std::nullopt); },
            isClosable);
    };
    const std::optional<QString> passed = co_await askPad(request);
    co_return passed.has_value();
}

QCoro::Task<std::optional<QString>> SessionState::createMpin()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&SessionState::mpinCreationRequested))) {
        writeLog(u"[ERROR] MPIN pad not available; no MPIN was made"_s);
        co_return std::nullopt;
    }
    QPointer self(this);
    const auto request = [self](const std::function<void(std::optional<QString>)> &answer) {
        if (!self) {
            answer(std::nullopt);
            return;
        }
        Q_EMIT self->mpinCreationRequested(answer);
    };
    co_return co_await askPad(request);
}

#include "session_state.moc"
