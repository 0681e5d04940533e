#include "app/data/models/zoz_settlement_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(zoz_settlement_model::VoucherLine);
CODEC_RECORD_DEFINE(ZozSettlementModel);

std::string zozSettlementModelToJson(const ZozSettlementModel &settlement)
{
    return codec::encodeRecord(settlement);
}
