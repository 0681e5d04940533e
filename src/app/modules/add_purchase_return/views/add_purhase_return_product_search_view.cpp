#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/shared/purchase_search_source.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductSearchPage::Source purchaseReturnSource(AddPurchaseReturnController &c)
{
    QPointer<AddPurchaseReturnController> o = &c;
    ProductSearchPage::Source s = purchase_search::returnSource(c);
    s.add = [o](const ProductModel &product, qsizetype) {
        if (product.isVariable)
            return;
        o->selectProductHandler(product);
        o->subTotalAmountHandler(true);
        startTask(o->confirmAddProductHandler(true));
    };
    return s;
}

} // namespace

bool AddPurhaseReturnProductSearchView::open()
{
    return PageStack::push(pageName);
}

AddPurhaseReturnProductSearchView::AddPurhaseReturnProductSearchView(
    AddPurchaseReturnController &controller, QWidget *parent)
    : ProductSearchPage(purchaseReturnSource(controller), parent)
{
    setObjectName(u"addPurhaseReturnProductSearchView"_s);
}
