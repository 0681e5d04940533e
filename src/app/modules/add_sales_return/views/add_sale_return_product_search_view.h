#pragma once

#include "app/helpers/product_search_page.h"

class AddSalesReturnController;

// The sales return's small-layout product search: "Add" puts a product on the return at once,
// with its first batch; a variable product already on it is refused with the return's message.
class AddSaleReturnProductSearchView : public ProductSearchPage
{
    Q_OBJECT
public:
    static constexpr QStringView pageName = u"AddSaleReturnProductSearchView";

    explicit AddSaleReturnProductSearchView(AddSalesReturnController &controller,
                                            QWidget *parent = nullptr);
};
