#pragma once

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

// How the service classes read the REST client's replies. A reply whose "data" cannot be read
// as the record the call promises is logged (with `what`) and treated as no reply, so a
// service never throws to its caller.
namespace service_reply {

// "success" is the JSON value true.
bool isSuccess(const boost::json::object &reply);
// "success" is anything but the JSON value false (absent counts as success).
bool isNotFalse(const boost::json::object &reply);
// The reply's "response" when it is a non-empty text.
std::optional<QString> response(const boost::json::object &reply);
// The reply's "data" as an object, if it is one.
std::optional<boost::json::object> dataObject(const boost::json::object &reply);

void logUnreadable(const QString &what, const QString &key, const QString &reason);

// Reads "data" with a list codec (JSON text of a list -> records).
template<typename R>
std::optional<QList<R>> readList(const boost::json::object &reply,
                                 QList<R> (*reader)(std::string_view), const QString &what);

// Reads "data" with a record's reader.
template<typename R>
std::optional<R> readRecord(const boost::json::object &reply, const QString &what);

} // namespace service_reply

#include "app/data/api/services/service_reply_impl.h"
