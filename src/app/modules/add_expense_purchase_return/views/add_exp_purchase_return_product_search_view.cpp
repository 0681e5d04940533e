#include "app/modules/add_expense_purchase_return/views/add_exp_purchase_return_product_search_view.h"

#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/shared/purchase_search_source.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductSearchPage::Source expenseReturnSource(AddExpensePurchaseReturnController &c)
{
    QPointer<AddExpensePurchaseReturnController> o = &c;
    ProductSearchPage::Source s = purchase_search::returnSource(c);
    const auto lineOf = s.lineOf;
    s.lineOf = [lineOf](const ProductModel &product) -> qsizetype {
        return product.isVariable ? -1 : lineOf(product);
    };
    s.add = [o](const ProductModel &product, qsizetype) {
        startTask(o->addProductHandlerMobile(product));
    };
    return s;
}

} // namespace

bool AddExpPurchaseReturnProductSearchView::open()
{
    return PageStack::push(pageName);
}

AddExpPurchaseReturnProductSearchView::AddExpPurchaseReturnProductSearchView(
    AddExpensePurchaseReturnController &controller, QWidget *parent)
    : ProductSearchPage(expenseReturnSource(controller), parent)
{
    setObjectName(u"addExpPurchaseReturnProductSearchView"_s);
}
