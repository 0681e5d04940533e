#pragma once

#include "app/data/api/api_result.h"

#include <QString>

#include <optional>

namespace api {

// How a caller wants a failed call shown: the standard text of its kind (on), nothing (off),
// or a text of its own. A cancelled call is never shown.
class FailureToast
{
public:
    static FailureToast on() { return FailureToast(Mode::on, {}); }
    static FailureToast off() { return FailureToast(Mode::off, {}); }
    static FailureToast text(QString own) { return FailureToast(Mode::own, std::move(own)); }
    // The standard text, then a second toast of the caller's naming what failed.
    static FailureToast followedBy(QString own)
    {
        return FailureToast(Mode::followed, std::move(own));
    }

    // For a call whose server refuses with status 200 ("success" not true), which no standard
    // text describes: such a refusal is told by `refused` alone (nothing when it is empty), any
    // other failure as this one says (FailureToast::on().refusalAs(u"Task Fetching Failed"_s)).
    FailureToast refusalAs(QString refused) const
    {
        FailureToast how = *this;
        how.m_refused = std::move(refused);
        return how;
    }

    bool isOff() const { return m_mode == Mode::off; }
    bool isFollowed() const { return m_mode == Mode::followed; }
    const std::optional<QString> &ownText() const { return m_own; }
    const std::optional<QString> &refusedText() const { return m_refused; }

private:
    enum class Mode { on, off, own, followed };
    FailureToast(Mode mode, QString own)
        : m_mode(mode)
    {
        if (mode == Mode::own || mode == Mode::followed)
            m_own = std::move(own);
    }
    Mode m_mode;
    std::optional<QString> m_own;
    std::optional<QString> m_refused;
};

// Whether the failure is a reply that came with status 200 but did not grant the call
// ("success" not true): the server's refusal, not a failed call.
bool isAnsweredRefusal(const Error &error);

// The one table from a failure to what the user is told: the server's "response" (or
// "Something is wrong") for a status the call does not accept; that the server cannot be
// reached, and for a write that nothing was saved, when no connection was made; "Failed,
// Please try again" when no readable reply came otherwise (in test mode the failure's own
// text, except for DELETE); nothing for a cancelled call. Empty when nothing is to be shown.
QString failureText(const Error &error);

// What a failure that never reached the server (`Error::unreached`) of a call of this method
// tells the user.
QString unreachableText(const QString &method);

// Shows the failure as an error toast through the toast hub, as `how` asks.
void failureToast(const Error &error, const FailureToast &how = FailureToast::on());

// Shows the result's failure, if it is one, and hands the result on: for service methods that
// report and return in one line.
template<typename T>
Result<T> failureToast(Result<T> result, const FailureToast &how = FailureToast::on())
{
    if (!result)
        failureToast(result.error(), how);
    return result;
}

} // namespace api
