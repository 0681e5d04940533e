#include "app/data/models/pending_business_records.h"

#include "app/data/json/codec.h"

LedgerAioItemModel LedgerAioItemModel::fromJson(const boost::json::object &json)
{
    return {json};
}
