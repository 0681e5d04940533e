#pragma once

// Template bodies of service_reply.h.

#include "app/data/json/codec.h"

namespace service_reply {

template<typename R>
std::optional<QList<R>> readList(const boost::json::object &reply,
                                 QList<R> (*reader)(std::string_view), const QString &what)
{
    // The list codecs read text; an absent "data" encodes as null, which they refuse.
    const boost::json::value *data = reply.if_contains("data");
    const std::string text = data ? codec::encode(*data) : std::string("null");
    try {
        return reader(text);
    } catch (const codec::ReadError &e) {
        logUnreadable(what, e.key(), e.reason());
    }
    return std::nullopt;
}

template<typename R>
std::optional<R> readRecord(const boost::json::object &reply, const QString &what)
{
    const std::optional<boost::json::object> data = dataObject(reply);
    if (!data) {
        logUnreadable(what, QStringLiteral("data"), QStringLiteral("expected an object"));
        return std::nullopt;
    }
    try {
        return R::fromJson(*data);
    } catch (const codec::ReadError &e) {
        logUnreadable(what, e.key(), e.reason());
    }
    return std::nullopt;
}

} // namespace service_reply
