#pragma once

#include <boost/json.hpp>

#include <optional>

namespace socket_ack {

// Whether the server took what an acknowledged event asked: it answered, and its first argument
// does not say "success": false. A server that stores the change may answer with anything else
// (nothing, a plain value); silence until the deadline is no answer.
inline bool taken(const std::optional<boost::json::array> &answer)
{
    if (!answer)
        return false;
    if (answer->empty() || !answer->front().is_object())
        return true;
    const boost::json::object &first = answer->front().get_object();
    const auto *success = first.if_contains("success");
    return !(success && success->is_bool() && !success->as_bool());
}

} // namespace socket_ack
