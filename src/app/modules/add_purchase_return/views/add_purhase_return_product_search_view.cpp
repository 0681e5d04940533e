#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"

#include "app/core/container.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/routes/page_stack.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductSearchPage::Source purchaseReturnSource(AddPurchaseReturnController &c)
{
    QPointer<AddPurchaseReturnController> o = &c;
    ProductSearchPage::Source s = ProductSearchPage::sourceOf(c);
    s.pageValues = {&c.products, &c.pageIndex, &c.pageSize, &c.isProductTileExpanded};
    s.summaryValues = {&c.itemLines, &c.totalsTrigger};
    s.setCategory = [o](const QString &id) { o->selectedCategoryId.set(id); };
    s.reset = [o] { o->leaveSearch(); };
    s.detailsOpen = [o] { return o->isProductTileExpanded(); };
    s.setDetailsOpen = [o](bool open) { o->isProductTileExpanded.set(open); };
    s.add = [o](const ProductModel &product, qsizetype) {
        if (product.isVariable)
            return;
        o->selectProductHandler(product);
        o->subTotalAmountHandler(true);
        QCoro::connect(o->confirmAddProductHandler(true), o.data(), [](bool) {});
    };
    s.quantityTyped = [o](qsizetype line, const QString &text) {
        o->setLineText(false, line, &PurchaseLine::quantity, text);
    };
    s.decimalPoints = [] { return 2; };
    return s;
}

} // namespace

void AddPurhaseReturnProductSearchView::provide()
{
    PageStack::provide(pageName, []() -> QWidget * {
        auto *controller = Container::find<AddPurchaseReturnController>();
        return controller ? new AddPurhaseReturnProductSearchView(*controller) : nullptr;
    });
}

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
