#pragma once

#include "app/helpers/product_search_page.h"

class AddPurchaseReturnController;

// The return's small-layout product search: "Add" puts a plain product on the return at once,
// from its first stored batch here (or after the batch entry when it has two or more); a variable
// product is not added from here. The bar's amount always has 2 decimals.
class AddPurhaseReturnProductSearchView : public ProductSearchPage
{
    Q_OBJECT
public:
    static constexpr QStringView pageName = u"AddPurhaseReturnProductSearchView";

    explicit AddPurhaseReturnProductSearchView(AddPurchaseReturnController &controller,
                                               QWidget *parent = nullptr);

    static bool open();
};
