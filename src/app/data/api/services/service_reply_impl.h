#pragma once

// Template bodies of service_reply.h.

#include "app/data/json/codec.h"

namespace service_reply {

template<typename R>
std::optional<QList<R>> readList(const boost::json::object &reply, const QString &what)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_array()) {
        logUnreadable(what, QStringLiteral("data"), QStringLiteral("expected a JSON list"));
        return std::nullopt;
    }
    const boost::json::array &items = data->get_array();
    QList<R> out;
    out.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString at = QStringLiteral("data[") + QString::number(i) + u']';
        if (!items[i].is_object()) {
            logUnreadable(what, at, QStringLiteral("expected an object"));
            return std::nullopt;
        }
        try {
            out.append(codec::read<R>(items[i].get_object()));
        } catch (const codec::ReadError &e) {
            const codec::ReadError nested = e.nestedIn(at);
            logUnreadable(what, nested.key(), nested.reason());
            return std::nullopt;
        }
    }
    return out;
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
        return codec::read<R>(*data);
    } catch (const codec::ReadError &e) {
        logUnreadable(what, e.key(), e.reason());
    }
    return std::nullopt;
}

} // namespace service_reply
