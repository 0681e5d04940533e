#pragma once

#include "app/data/api/api_result.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>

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

// A reply that came with status 200 but does not grant the call ("success" is not what the call
// needs) as the failure it is: refused, with the server's "response" when it gave one.
api::Error refusal(const QString &method, const boost::json::object &reply);
// Whether a failure is such a refusal, the server having answered: no standard text tells it,
// so the caller that tells it says what was not done (in the server's words when it gave any).
bool isRefusal(const api::Error &error);

// Reads the "data" list with the record's reader, straight from the decoded reply; an absent
// "data" is no list.
template<typename R>
std::optional<QList<R>> readList(const boost::json::object &reply, const QString &what);

// Reads "data" with a record's reader.
template<typename R>
std::optional<R> readRecord(const boost::json::object &reply, const QString &what);

} // namespace service_reply

#include "app/data/api/services/service_reply_impl.h"
