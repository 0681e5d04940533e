#include "app/modules/add_expense_purchase_return/views/add_exp_purchase_return_product_search_view.h"

#include "app/core/container.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/routes/page_stack.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductSearchPage::Source expenseReturnSource(AddExpensePurchaseReturnController &c)
{
    QPointer<AddExpensePurchaseReturnController> o = &c;
    ProductSearchPage::Source s = ProductSearchPage::sourceOf(c);
    s.pageValues = {&c.products, &c.pageIndex, &c.pageSize, &c.isProductTileExpanded};
    s.summaryValues = {&c.itemLines, &c.totalsTrigger};
    s.setCategory = [o](const QString &id) { o->selectedCategoryId.set(id); };
    s.reset = [o] { o->leaveSearch(); };
    s.detailsOpen = [o] { return o->isProductTileExpanded(); };
    s.setDetailsOpen = [o](bool open) { o->isProductTileExpanded.set(open); };
    const auto lineOf = s.lineOf;
    s.lineOf = [lineOf](const ProductModel &product) -> qsizetype {
        return product.isVariable ? -1 : lineOf(product);
    };
    s.add = [o](const ProductModel &product, qsizetype) {
        QCoro::connect(o->addProductHandlerMobile(product), o.data(), [](bool) {});
    };
    s.quantityTyped = [o](qsizetype line, const QString &text) {
        o->setLineText(false, line, &PurchaseLine::quantity, text);
    };
    s.decimalPoints = [] { return 2; };
    return s;
}

} // namespace

void AddExpPurchaseReturnProductSearchView::provide()
{
    PageStack::provide(pageName, []() -> QWidget * {
        auto *controller = Container::find<AddExpensePurchaseReturnController>();
        return controller ? new AddExpPurchaseReturnProductSearchView(*controller) : nullptr;
    });
}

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
