#include "app/data/api/services/service_reply.h"

#include "app/data/api/failure_toast.h"

#include "app/utils/log.h"

using namespace Qt::StringLiterals;

namespace service_reply {

bool isSuccess(const boost::json::object &reply)
{
    const boost::json::value *success = reply.if_contains("success");
    return success && success->is_bool() && success->get_bool();
}

bool isNotFalse(const boost::json::object &reply)
{
    const boost::json::value *success = reply.if_contains("success");
    return !(success && success->is_bool() && !success->get_bool());
}

std::optional<QString> response(const boost::json::object &reply)
{
    const boost::json::value *text = reply.if_contains("response");
    if (!text || !text->is_string() || text->get_string().empty())
        return std::nullopt;
    return codec::toQString(text->get_string());
}

std::optional<boost::json::object> dataObject(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        return std::nullopt;
    return data->get_object();
}

api::Error refusal(const QString &method, const boost::json::object &reply)
{
    return api::Error{api::ErrorKind::refused, 200, method, response(reply),
                      u"the reply's \"success\" does not grant the call"_s};
}

bool isRefusal(const api::Error &error)
{
    return api::isAnsweredRefusal(error);
}

void logUnreadable(const QString &what, const QString &key, const QString &reason)
{
    writeLog(u"[ERROR] "_s + what + u": the reply's data is unreadable at \""_s + key + u"\": "_s +
             reason);
}

} // namespace service_reply
