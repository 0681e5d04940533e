#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/failure_toast.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <type_traits>

// What protects an action: the user's right, the MPIN when the user's lock is on, and a
// question. Every field may be left out.
struct Guard
{
    // The right the action needs ("Delete Sales"); empty asks none.
    QString permission = {};
    // Asks the MPIN pad, when the user's MPIN lock is on.
    bool mpin = false;
    // The question asked before the call ("Are you sure you want to remove"), with "Click Yes To
    // Proceed" under it; empty asks none.
    QString confirm = {};
    // Over whose window the question shows; the active window when null.
    QPointer<QWidget> context = {};
    // The question stays open while the call runs (a second Yes is ignored) and after a failed
    // call, for another try or No; it closes once the call succeeds. Otherwise Yes closes it
    // before the call.
    bool questionStays = false;
};

namespace guarded {

// The chain up to the call, in its order: without the right, "You Are Not Authorized For This"
// at once and nothing asked; then the MPIN pad, then the question. True when the action may run;
// false when it was refused or cancelled, and the caller then sends nothing and keeps what it
// shows (the dialog, the record).
QCoro::Task<bool> allowed(Guard guard);

// The one text a refused right is told with.
QString notAuthorized();

// The question whose Yes runs `attempt` while it stays open (Guard::questionStays).
QCoro::Task<bool> askWhile(QString question, std::function<QCoro::Task<bool>()> attempt,
                           QWidget *context);

} // namespace guarded

// One protected action, the way every screen runs it (the task made before the await: GCC 12
// destroys a braced argument of a co_await expression twice, which scripts/checks refuses):
//
//     const auto remove = [id] { return PosServices::deleteSale(id); };
//     QCoro::Task<std::optional<bool>> removing = guardedAction(
//         {.permission = u"Delete Sales"_s, .mpin = true,
//          .confirm = u"Are you sure you want to remove"_s},
//         remove, u"Sale removed"_s);
//     if (co_await std::move(removing)) ...
//
// The guard (guarded::allowed), then the call; a failed call is shown with api::failureToast as
// `failure` asks (off where the call tells its own), a successful one with `success` (none
// when empty). A call that answers false (a write the server refused with "success": false)
// has not succeeded: it is told with the text of `failure`, when it has one. The call's value when
// it succeeded, nothing when it was refused, cancelled or failed: the caller closes its dialog or
// drops its record only then.
namespace guarded {

template<typename Task>
struct CallValue;
template<typename T>
struct CallValue<QCoro::Task<api::Result<T>>>
{
    using type = T;
};

} // namespace guarded

// `call` returns QCoro::Task<api::Result<T>>, as a service method does.
template<typename Call,
         typename Value = typename guarded::CallValue<std::invoke_result_t<Call &>>::type>
QCoro::Task<std::optional<Value>> guardedAction(Guard guard, Call call, QString success = {},
                                                api::FailureToast failure = api::FailureToast::on())
{
    const QString question = guard.questionStays ? guard.confirm : QString();
    const QPointer<QWidget> context = guard.context;
    if (!question.isEmpty())
        guard.confirm.clear();
    QCoro::Task<bool> allowed = guarded::allowed(std::move(guard));
    if (!co_await std::move(allowed))
        co_return std::nullopt;
    std::optional<Value> value;
    const auto attempt = [&]() -> QCoro::Task<bool> {
        api::Result<Value> result = co_await call();
        if (!result) {
            api::failureToast(result.error(), failure);
            co_return false;
        }
        if constexpr (std::is_same_v<Value, bool>) {
            if (!*result) {
                if (failure.ownText())
                    snackbarV2(AlertType::error, *failure.ownText());
                co_return false;
            }
        }
        value = std::move(*result);
        co_return true;
    };
    if (question.isEmpty()) {
        if (!co_await attempt())
            co_return std::nullopt;
    } else {
        QCoro::Task<bool> asked = guarded::askWhile(question, attempt, context);
        if (!co_await std::move(asked))
            co_return std::nullopt;
    }
    if (!success.isEmpty())
        snackbarV2(AlertType::success, success);
    co_return value;
}
