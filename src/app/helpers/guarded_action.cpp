#include "app/helpers/guarded_action.h"

#include "app/session/session_state.h"
#include "app/widgets/confirmation_helper.h"

using namespace Qt::StringLiterals;

QString guarded::notAuthorized()
{
    return u"You Are Not Authorized For This"_s;
}

QCoro::Task<bool> guarded::allowed(Guard guard)
{
    SessionState *session = SessionState::instance();
    if (!guard.permission.isEmpty() && !SessionState::granted({guard.permission})) {
        snackbarV2(AlertType::error, notAuthorized());
        co_return false;
    }
    if (guard.mpin) {
        // Without a session there is no lock to read, and no one to let through.
        if (!session)
            co_return false;
        QPointer<SessionState> alive(session);
        const bool passed = co_await session->passcodeAuth();
        if (!passed || !alive)
            co_return false;
    }
    if (!guard.confirm.isEmpty()) {
        // Made before the await: GCC 12 destroys an argument built in a co_await expression
        // twice.
        QCoro::Task<std::optional<bool>> asked = ConfirmationHelper::confirmationPopup(
            guard.confirm, ConfirmationHelper::yesThen({}), ConfirmationHelper::closeWithNo(),
            guard.context.data());
        const std::optional<bool> yes = co_await std::move(asked);
        if (!yes.value_or(false))
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> guarded::askWhile(QString question, std::function<QCoro::Task<bool>()> attempt,
                                    QWidget *context)
{
    return ConfirmationHelper::confirmAndRun(std::move(question), std::move(attempt), context);
}
