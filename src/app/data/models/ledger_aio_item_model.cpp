#include "app/data/models/ledger_aio_item_model.h"

CODEC_RECORD_DEFINE(ledger_aio_item_model::From);
CODEC_RECORD_DEFINE(ledger_aio_item_model::VariationDatum);
CODEC_RECORD_DEFINE(ledger_aio_item_model::ItemLine);
CODEC_RECORD_DEFINE(ledger_aio_item_model::ProjectLine);
CODEC_RECORD_DEFINE(LedgerAioItemModel);

QList<LedgerAioItemModel> ledgerAioItemModelFromJson(std::string_view text)
{
    return codec::listFromJson<LedgerAioItemModel>(text);
}
