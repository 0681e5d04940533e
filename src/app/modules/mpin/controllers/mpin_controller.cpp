#include "app/modules/mpin/controllers/mpin_controller.h"

#include "app/core/container.h"
#include "app/modules/mpin/helpers/session_actions.h"
#include "app/session/session_state.h"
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
}

void MpinController::onTapNumber(const QString &digit)
{
    if (pinController().size() >= pinLength)
        return;
    if (digit.size() != 1 || !digit.front().isDigit() || digit.front().unicode() > u'9')
        return;
    pinController = pinController() + digit;
    if (pinController().size() == pinLength)
        QCoro::connect(onTapSubmit(), this, [] {});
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

    if (!isCreateMode()) {
        const QString stored = storedMpin();
        // No MPIN stored while the lock is on never matches, not even an empty entry.
        if (stored.isEmpty() || pinController() != stored) {
            pinController = QString();
            auto *session = SessionState::instance();
            if (session && session->countWrongMpin() >= maxWrongAttempts) {
                session->resetWrongMpinAttempts();
                snackbarV2(AlertType::error,
                           u"Too many incorrect MPIN attempts. Please sign in again"_s, 5);
                isBusy = false;
                SessionActions::logout(false);
                co_return;
            }
            snackbarV2(AlertType::error, u"Incorrect MPIN"_s);
            Q_EMIT focusReleased();
            co_await QCoro::sleepFor(200ms);
            if (!self)
                co_return;
            Q_EMIT focusRequested();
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
