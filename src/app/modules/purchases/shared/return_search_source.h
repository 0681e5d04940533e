#pragma once

#include "app/helpers/product_search_page.h"

class PurchaseEntryCore;

namespace purchase_search {

// What the returns' small-layout search pages read of their entry: the kit's source over it,
// with the page, lines and totals it follows, the category, the cards' details, a quantity
// typed into a card, and amounts with two decimals. Each return adds its own "Add".
ProductSearchPage::Source returnSource(PurchaseEntryCore &entry);

} // namespace purchase_search
