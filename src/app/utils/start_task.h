#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <exception>
#include <type_traits>
#include <utility>

// Writes an exception that escaped a started task to the log ("Zoned Error: ", its text and the
// stack) and tells the user with one error toast, "Something went wrong": the handler's busy flag
// is down by then (its guard unwound), and without a word the press would look as if it had done
// its work.
void reportEscapedFailure(std::exception_ptr failure);

namespace start_task_detail {

template<typename T, typename Then>
QCoro::Task<> watched(QCoro::Task<T> task, QPointer<QObject> context, bool hasContext, Then then)
{
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            if (!hasContext || context) {
                if constexpr (!std::is_same_v<Then, std::nullptr_t>)
                    then();
            }
        } else {
            auto value = co_await std::move(task);
            if (!hasContext || context) {
                if constexpr (std::is_invocable_v<Then, decltype(std::move(value))>)
                    then(std::move(value));
                else if constexpr (!std::is_same_v<Then, std::nullptr_t>)
                    then();
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        reportEscapedFailure(failure);
}

} // namespace start_task_detail

// The one way to start a task nobody awaits: a controller's handler started from a button, a
// card, a key or a menu. The task runs to its end whether or not the view that started it is
// still there (it keeps its own QPointer to its controller); an exception that escapes it is
// reported by reportEscapedFailure instead of vanishing with the task's frame.
//
//     startTask(c->deleteHandler(sale));
template<typename T>
void startTask(QCoro::Task<T> task)
{
    // The watcher's task is dropped at once; QCoro frees its frame when it finishes.
    [[maybe_unused]] QCoro::Task<> running =
        start_task_detail::watched(std::move(task), {}, false, nullptr);
}

// The same, with what to do with the task's value once it ends, run only while `context` is
// still there (a dialog closed on a saved answer, a field filled from a search).
//
//     startTask(c->saveSaleHandler(), sheet, [sheet](bool saved) { if (saved) sheet->close(); });
template<typename T, typename Then>
void startTask(QCoro::Task<T> task, QObject *context, Then then)
{
    [[maybe_unused]] QCoro::Task<> running = start_task_detail::watched(
        std::move(task), QPointer<QObject>(context), true, std::move(then));
}
