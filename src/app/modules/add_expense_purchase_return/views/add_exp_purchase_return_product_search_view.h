#pragma once

#include "app/helpers/product_search_page.h"

class AddExpensePurchaseReturnController;

// The expense return's small-layout product search: "Add" puts the product on the return from
// its one batch, or from the batch picked where it has several (or is variable), once picked. A
// variable product keeps its "Add" after it is on the return, each one a batch of its own. The
// bar's amount always has 2 decimals.
class AddExpPurchaseReturnProductSearchView : public ProductSearchPage
{
    Q_OBJECT
public:
    static constexpr QStringView pageName = u"AddExpPurchaseReturnProductSearchView";

    explicit AddExpPurchaseReturnProductSearchView(AddExpensePurchaseReturnController &controller,
                                                   QWidget *parent = nullptr);

    static bool open();
};
