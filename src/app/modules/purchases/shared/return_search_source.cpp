#include "app/modules/purchases/shared/return_search_source.h"

#include "app/modules/purchases/shared/purchase_entry_core.h"

namespace purchase_search {

ProductSearchPage::Source returnSource(PurchaseEntryCore &c)
{
    QPointer<PurchaseEntryCore> o = &c;
    ProductSearchPage::Source s = ProductSearchPage::sourceOf(c);
    s.summaryValues = {&c.itemLines, &c.totalsTrigger};
    s.quantityTyped = [o](qsizetype line, const QString &text) {
        o->setLineText(false, line, &PurchaseLine::quantity, text);
    };
    s.decimalPoints = [] { return 2; };
    return s;
}

} // namespace purchase_search
