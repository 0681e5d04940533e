#include "app/data/models/stock_journal_voucher_model.h"

CODEC_RECORD_DEFINE(stock_journal_voucher_model::ItemLine);
CODEC_RECORD_DEFINE(StockJournalVoucherModel);

QList<StockJournalVoucherModel> stockJournalVoucherModelFromJson(std::string_view text)
{
    return codec::listFromJson<StockJournalVoucherModel>(text);
}
