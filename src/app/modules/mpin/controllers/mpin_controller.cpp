#include "app/modules/mpin/controllers/mpin_controller.h"

#include "app/core/container.h"
#include "app/modules/mpin/helpers/session_actions.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

#include <QCoroTimer>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The user's MPIN as the server sent it with the user settings; empty when none is stored.
QString storedMpin()
{
    if (const auto *session = SessionState::instance())
        return session->userSettings().security.mpin.value_or(QString());
    return QString();
}

} // namespace

MpinController::MpinController(QObject *parent)
    : QObject(parent)
{}

int MpinController::wrongAttempts()
{
    const auto *session = SessionState::instance();
    return session ? session->wrongMpinAttempts() : 0;
}

void MpinController::initData(std::function<void(const QString &)> success, bool closable,
                              bool createMode, std::function<void()> cancel)
{
    onSuccess = success ? std::move(success) : [](const QString &) {};
    onCancel = cancel ? std::move(cancel) : [] {};
    isClosable = closable;
    isCreateMode = createMode;
    isConfirming = false;
    m_firstEntry.clear();
}

void MpinController::onTapNumber(const QString &digit)
{
    if (pinController().size() >= pinLength)
        return;
    if (digit.size() != 1 || !digit.front().isDigit() || digit.front().unicode() > u'9')
        return;
    pinController = pinController() + digit;
    if (pinController().size() == pinLength)
        startTask(onTapSubmit());
}

void MpinController::onTapClear()
{
    if (pinController().isEmpty())
        return;
    pinController = pinController().chopped(1);
}

QCoro::Task<void> MpinController::onTapSubmit()
{
    if (pinController().size() != pinLength) {
        snackbarV2(AlertType::error, u"Please enter 4 digits pin"_s);
        co_return;
    }
    if (isBusy())
        co_return;
    isBusy = true;
    QPointer self(this);

    if (isCreateMode()) {
        // One entry could hold a slip of the finger that locks the user out; the second entry
        // must repeat it.
        if (!isConfirming()) {
            m_firstEntry = pinController();
            pinController = QString();
            isConfirming = true;
            isBusy = false;
            Q_EMIT focusRequested();
            co_return;
        }
        if (pinController() != m_firstEntry) {
            m_firstEntry.clear();
            isConfirming = false;
            QCoro::Task<bool> refused =
                refuseEntry(u"MPINs do not match, please create it again"_s);
            if (co_await std::move(refused))
                isBusy = false;
            co_return;
        }
    } else {
        const QString stored = storedMpin();
        // No MPIN stored while the lock is on never matches, not even an empty entry.
        if (stored.isEmpty() || pinController() != stored) {
            auto *session = SessionState::instance();
            if (session && session->countWrongMpin() >= maxWrongAttempts) {
                pinController = QString();
                session->resetWrongMpinAttempts();
                snackbarV2(AlertType::error,
                           u"Too many incorrect MPIN attempts. Please sign in again"_s, 5);
                isBusy = false;
                SessionActions::logout(false);
                co_return;
            }
            QCoro::Task<bool> refused = refuseEntry(u"Incorrect MPIN"_s);
            if (co_await std::move(refused))
                isBusy = false;
            co_return;
        }
        if (auto *session = SessionState::instance())
            session->resetWrongMpinAttempts();
    }

    const QString pin = pinController();
    Q_EMIT closeRequested();
    onSuccess(pin);
    if (!self)
        co_return;
    co_await QCoro::sleepFor(500ms);
    if (!self)
        co_return;
    isBusy = false;
    removeFromRegistry();
}

QCoro::Task<bool> MpinController::refuseEntry(QString message)
{
    QPointer self(this);
    pinController = QString();
    snackbarV2(AlertType::error, message);
    Q_EMIT focusReleased();
    co_await QCoro::sleepFor(200ms);
    if (!self)
        co_return false;
    Q_EMIT focusRequested();
    co_return true;
}

QCoro::Task<void> MpinController::onTapClose()
{
    QPointer self(this);
    onCancel();
    co_await QCoro::sleepFor(500ms);
    if (!self)
        co_return;
    removeFromRegistry();
}

void MpinController::removeFromRegistry()
{
    if (Container::isPrepared<MpinController>() && Container::find<MpinController>() == this)
        Container::remove<MpinController>();
}
