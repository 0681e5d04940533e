#include "app/data/api/paged.h"

using namespace Qt::StringLiterals;

void api::detail::readPageCounters(const boost::json::object &data, qint64 &totalDocs,
                                   qint64 &totalPages, qint64 &pageNo, qint64 &limit, qint64 &from,
                                   qint64 &to)
{
    const auto count = [&data](const char *key) -> qint64 {
        const boost::json::value *value = data.if_contains(key);
        if (!value || value->is_null())
            return 0;
        if (value->is_int64())
            return value->get_int64();
        if (value->is_uint64() && value->get_uint64() <= std::uint64_t(INT64_MAX))
            return qint64(value->get_uint64());
        throw codec::ReadError(u"data."_s + QString::fromLatin1(key), u"expected a whole number"_s);
    };
    totalDocs = count("totalDocs");
    totalPages = count("totalPages");
    pageNo = count("pageNo");
    limit = count("limit");
    from = count("from");
    to = count("to");
}

const boost::json::object &api::detail::pageObject(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        throw codec::ReadError(u"data"_s, u"expected an object"_s);
    return data->get_object();
}

const boost::json::array *api::detail::pageDocs(const boost::json::object &page)
{
    const boost::json::value *docs = page.if_contains("docs");
    if (!docs || docs->is_null())
        return nullptr;
    if (!docs->is_array())
        throw codec::ReadError(u"data.docs"_s, u"expected a JSON list"_s);
    return &docs->get_array();
}
