#pragma once

// The one save's parts for the documents of the sales book: a sale (the till, the classic POS)
// and a sale return. Each says how it is sent, how it is told again among the latest documents
// of its kind after a save that went unanswered, and the words its texts use.

#include "app/data/models/sale_model.h"
#include "app/helpers/entry_save.h"

namespace entry_save {

// A sale's or return's party, total, lines and creation time.
Mark saleMark(const SaleModel &sale);

// A sale posted, or patched when `edit`; looked for among the location's latest sales. The
// sale the server holds is announced (SaleSavedEvent) as soon as it is known.
Sending<SaleModel> saleSending(bool edit);

// A sale return posted, or patched when `edit` (the server answers only whether it took it: the
// record sent is the one kept); looked for among the location's latest returns.
Sending<SaleModel> saleReturnSending(bool edit);

} // namespace entry_save
