#include "app/modules/purchases/shared/purchase_search_source.h"

#include "app/modules/purchases/shared/purchase_entry_core.h"

namespace purchase_search {

ProductSearchPage::Source entrySource(PurchaseEntryCore &c)
{
    QPointer<PurchaseEntryCore> o = &c;
    ProductSearchPage::Source s = ProductSearchPage::sourceOf(c);
    s.summaryValues = {&c.itemLines, &c.totalsTrigger};
    s.quantityTyped = [o](qsizetype line, const QString &text) {
        o->setLineText(false, line, &PurchaseLine::quantity, text);
    };
    return s;
}

ProductSearchPage::Source returnSource(PurchaseEntryCore &c)
{
    ProductSearchPage::Source s = entrySource(c);
    s.decimalPoints = [] { return 2; };
    return s;
}

} // namespace purchase_search
