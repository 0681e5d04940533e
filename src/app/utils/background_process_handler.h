#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>
#include <QCoroTask>

#include <type_traits>
#include <utility>

// Runs one function on one argument away from the UI thread and hands its result back to the
// awaiting coroutine. The argument is moved into the worker and nothing else is shared with it.
// An exception thrown by the function fails the await with that exception; it never hangs.
class BackgroundProcessHandler
{
public:
    template<typename F, typename A>
    static auto run(F function, A argument) -> QCoro::Task<std::invoke_result_t<F, A>>
    {
        using R = std::invoke_result_t<F, A>;
        QFuture<R> future = QtConcurrent::run(
            [function = std::move(function), argument = std::move(argument)]() mutable -> R {
                return function(std::move(argument));
            });
        co_await qCoro(future).waitForFinished();
        // result() rethrows what the worker threw.
        if constexpr (std::is_void_v<R>) {
            future.waitForFinished();
            co_return;
        } else {
            co_return future.result();
        }
    }
};
