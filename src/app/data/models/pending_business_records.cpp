#include "app/data/models/pending_business_records.h"

#include "app/data/json/codec.h"

using namespace Qt::StringLiterals;

namespace {

// The id of a user or group that the server sends either populated (an object with "_id") or
// as the bare id.
std::optional<QString> idOf(const codec::Reader &r, std::string_view key)
{
    const std::optional<boost::json::value> value = r.asIs(key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return codec::toQString(value->get_string());
    if (!value->is_object())
        throw codec::ReadError(QString::fromUtf8(key.data(), qsizetype(key.size())),
                               u"expected an object or an id"_s);
    try {
        return codec::Reader(value->get_object()).text("_id");
    } catch (const codec::ReadError &e) {
        throw e.nestedIn(QString::fromUtf8(key.data(), qsizetype(key.size())));
    }
}

OrderTableRef tableRefFromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    return {r.text("_id"), idOf(r, "parentGroup")};
}

} // namespace

OrderModel OrderModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    OrderModel m;
    m.id = r.text("_id");
    m.table = r.listWith<OrderTableRef>("table", [](const codec::Reader &,
                                                    const boost::json::value &element) {
                   if (!element.is_object())
                       throw codec::ReadError(QString(), u"expected an object in the list"_s);
                   return tableRefFromJson(element.get_object());
               }).value_or(QList<OrderTableRef>{});
    m.raw = json;
    return m;
}

LedgerAioItemModel LedgerAioItemModel::fromJson(const boost::json::object &json)
{
    return {json};
}
