#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroTask>
#include <qcorofuture.h>

#include <exception>
#include <optional>
#include <stdexcept>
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
        return runOn(QThreadPool::globalInstance(), std::move(function), std::move(argument));
    }

    // The same on a pool of the caller's (work kept behind the rest).
    template<typename F, typename A>
    static auto runOn(QThreadPool *pool, F function, A argument)
        -> QCoro::Task<std::invoke_result_t<F, A>>
    {
        using R = std::invoke_result_t<F, A>;
        // The failure is carried back as a value: an exception stored in the future itself
        // would be rethrown inside the watcher's signal rather than in the awaiting coroutine.
        struct Outcome
        {
            std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
            std::exception_ptr error;
        };
        QFuture<Outcome> future = QtConcurrent::run(
            pool, [function = std::move(function), argument = std::move(argument)]() mutable {
                Outcome outcome;
                try {
                    if constexpr (std::is_void_v<R>) {
                        function(std::move(argument));
                        outcome.value = true;
                    } else {
                        outcome.value.emplace(function(std::move(argument)));
                    }
                } catch (...) {
                    outcome.error = std::current_exception();
                }
                return outcome;
            });
        co_await qCoro(future).waitForFinished();
        Outcome outcome = future.takeResult();
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        if constexpr (!std::is_void_v<R>) {
            // Set whenever no exception was stored.
            if (!outcome.value)
                throw std::logic_error("background task gave no result");
            co_return std::move(*outcome.value);
        }
    }
};
