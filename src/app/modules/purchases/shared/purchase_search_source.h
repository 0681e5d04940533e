#pragma once

#include "app/helpers/product_search_page.h"

class PurchaseEntryCore;

namespace purchase_search {

// What every purchase entry's small-layout search page reads of its entry: the kit's source over
// it, with the page, lines and totals it follows, the category, the cards' details and a quantity
// typed into a card. Each entry adds its own "Add".
ProductSearchPage::Source entrySource(PurchaseEntryCore &entry);
// The same for the returns, whose amounts show with two decimals.
ProductSearchPage::Source returnSource(PurchaseEntryCore &entry);

} // namespace purchase_search
