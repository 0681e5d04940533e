#include "app/modules/add_sales_return/views/add_sale_return_product_search_view.h"

#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/utils/start_task.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> addProduct(QPointer<AddSalesReturnController> c, ProductModel product)
{
    if (!c)
        co_return;
    const bool filled = co_await c->selectProductHandler(std::move(product));
    // Once the entry line holds the product and its batch it goes into the cart as it is.
    if (c && filled && c->subTotalAmountHandler(true))
        c->confirmAddProductHandler();
}

ProductSearchPage::Source salesReturnSource(AddSalesReturnController &c)
{
    QPointer<AddSalesReturnController> o = &c;
    ProductSearchPage::Source s = ProductSearchPage::sourceOf(c);
    s.summaryValues = {&c.itemLines, &c.totalsRefresh};
    s.add = [o](const ProductModel &product, qsizetype line) {
        // A variable product in the cart is refused with the controller's message.
        if (line >= 0)
            startTask(o->selectProductHandler(product));
        else
            startTask(addProduct(o, product));
    };
    s.quantityTyped = [o](qsizetype line, const QString &text) {
        o->setLineText(line, &ReturnLine::quantity, text);
    };
    return s;
}

} // namespace

AddSaleReturnProductSearchView::AddSaleReturnProductSearchView(AddSalesReturnController &controller,
                                                               QWidget *parent)
    : ProductSearchPage(salesReturnSource(controller), parent)
{
    setObjectName(u"addSaleReturnProductSearchView"_s);
}
