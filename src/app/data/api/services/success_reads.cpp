#include "app/data/api/services/success_reads.h"

#include "app/data/json/codec.h"

namespace success_reads {

boost::json::object dataObject(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        throw codec::ReadError(QStringLiteral("data"), QStringLiteral("expected an object"));
    return data->get_object();
}

} // namespace success_reads
