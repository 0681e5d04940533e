#include "app/data/models/pending_business_records.h"

#include "app/data/json/codec.h"

using namespace Qt::StringLiterals;

VoucherSeriesModel VoucherSeriesModel::fromJson(const boost::json::object &json)
{
    return {codec::Reader(json).text("_id"), json};
}

QList<VoucherSeriesModel> voucherSeriesModelFromJson(std::string_view text)
{
    return codec::listFromJson<VoucherSeriesModel>(text);
}

LedgerAioItemModel LedgerAioItemModel::fromJson(const boost::json::object &json)
{
    return {json};
}
