#pragma once

#include <QObject>

#include <QCoroTask>

#include <any>
#include <memory>
#include <optional>

// What a page pushed for a result hands back to whoever pushed it: set once, when the page
// leaves its stack; empty when it left without one (back, replaced, the stack gone).
class NavigatorResult : public QObject
{
    Q_OBJECT
public:
    void finish(std::any value);
    const std::any &value() const { return m_value; }

Q_SIGNALS:
    void finished();

private:
    bool m_done = false;
    std::any m_value;
};

namespace page_result {

// Waits until `waiting` finishes (at once when it is null: nothing was pushed).
QCoro::Task<std::any> wait(std::shared_ptr<NavigatorResult> waiting);
// Finishes `waiting` on the next turn of the event loop, once the stack has settled, so that the
// caller may navigate at once.
void finishLater(const std::shared_ptr<NavigatorResult> &waiting, std::any value);
// Logs a page that finished with a value of another type than the one its pusher waits for.
void warnMismatch(const std::any &value, const char *expected);

// The value as an R; a page closed without one, or with one of another type, gives nothing.
template<typename R>
QCoro::Task<std::optional<R>> typed(QCoro::Task<std::any> pending)
{
    std::any value = co_await std::move(pending);
    if (R *result = std::any_cast<R>(&value))
        co_return std::move(*result);
    if (value.has_value())
        warnMismatch(value, typeid(R).name());
    co_return std::nullopt;
}

} // namespace page_result
