#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace api {

// Why a call gave no value. The kind is what a caller branches on; the status, the server's
// text and the detail are what it shows or logs.
enum class ErrorKind {
    noNetwork,    // no HTTP reply: no connection, refused, dropped, TLS refused
    timeout,      // the call's deadline passed; the transfer was aborted
    unauthorised, // 401
    forbidden,    // 403
    notFound,     // 404
    refused,      // another status the method does not accept (400, 409, 422, GET 201, ...)
    serverError,  // 5xx
    unreadable,   // not one JSON object, a "response" that is not text, or unreadable "data"
    cancelled,    // stopped by the client before it ended; nobody is told
};

// "noNetwork", "timeout", ...: for logs and test names.
QString kindName(ErrorKind kind);

struct Error
{
    ErrorKind kind = ErrorKind::cancelled;
    int status = 0; // the HTTP status, 0 when no reply arrived
    QString method; // "GET", "POST", "PATCH", "DELETE"
    // The reply's "response" when the body was one JSON object; nullopt when it had none (or
    // null). Only the status kinds carry it.
    std::optional<QString> response;
    QString detail; // what went wrong, for the log and the test mode
    // A noNetwork failure before any connection was made (refused, a server name that does not
    // resolve, the same at the proxy): the server received nothing, so a write is certainly not
    // stored, which a dropped connection or a time-out cannot promise.
    bool unreached = false;

    bool operator==(const Error &) const = default;
};

// The decoded value of a call, or why there is none. It reads like std::optional (has_value,
// operator bool, *, ->, value_or), so a caller that only needs "value or nothing" stays short;
// error() tells the rest.
template<typename T>
class [[nodiscard]] Result
{
public:
    // No call made: counts as cancelled.
    Result()
        : m_state(std::in_place_index<1>, Error{})
    {}
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {}
    Result(Error error)
        : m_state(std::in_place_index<1>, std::move(error))
    {}

    bool ok() const { return m_state.index() == 0; }
    bool has_value() const { return ok(); }
    explicit operator bool() const { return ok(); }

    T &value() & { return std::get<0>(m_state); }
    const T &value() const & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    template<typename U>
    T value_or(U &&fallback) const &
    {
        return ok() ? value() : T(std::forward<U>(fallback));
    }

    // Only when !ok().
    const Error &error() const { return std::get<1>(m_state); }
    ErrorKind kind() const { return error().kind; }

    // Where a value is kept as an optional; the error is dropped, so say so by calling this.
    std::optional<T> toOptional() &&
    {
        if (!ok())
            return std::nullopt;
        return std::move(*this).value();
    }

private:
    std::variant<T, Error> m_state;
};

} // namespace api
