#include "app/modules/purchases/shared/add_purchase_search_product_view.h"

#include "app/core/container.h"
#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/modules/purchases/shared/purchase_search_source.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QDialog>
#include <QLineEdit>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductSearchPage::Source purchaseSource(PurchaseEntryCore &c, AddPurchaseSearchProductView *page)
{
    QPointer<PurchaseEntryCore> o = &c;
    ProductSearchPage::Source s = purchase_search::entrySource(c);
    // The purchase searches once the typing pauses, so a word typed is one request.
    s.searchPauseMs = 300;
    s.add = [o, page](const ProductModel &product, qsizetype line) {
        if (line < 0) {
            page->getConfirmBottomSheet(product, -1);
            return;
        }
        // A variable product on the purchase: its line's batches are entered again (an entry
        // that buys none says so).
        o->subTotalAmountHandler(false, line);
        startTask(o->confirmAddProductHandler(false, line));
    };
    return s;
}

} // namespace

void AddPurchaseSearchProductView::provide(QStringView name,
                                           std::function<PurchaseEntryCore *()> controller,
                                           bool prices)
{
    PageStack::provide(name, [controller, prices]() -> QWidget * {
        PurchaseEntryCore *entry = controller();
        return entry ? new AddPurchaseSearchProductView(*entry, prices) : nullptr;
    });
}

bool AddPurchaseSearchProductView::open(QStringView name)
{
    return PageStack::push(name);
}

AddPurchaseSearchProductView::AddPurchaseSearchProductView(PurchaseEntryCore &controller,
                                                           bool prices, QWidget *parent)
    : ProductSearchPage(purchaseSource(controller, this), parent)
    , m_controller(&controller)
    , m_prices(prices)
{
    setObjectName(u"addPurchaseSearchProductView"_s);
}

BottomSheetMobile *AddPurchaseSearchProductView::getConfirmBottomSheet(const ProductModel &product,
                                                                       qsizetype index)
{
    QPointer<PurchaseEntryCore> c = m_controller;
    if (!c || !c->selectProductHandler(product))
        return nullptr;
    const PurchaseLine &row = c->staticProductLine();
    // Each figure goes into the entry row as typed, and the row's other figures follow it.
    const auto field = [c](const QString &name, const QString &text, const QString &hint,
                           PurchaseFigure member, bool readOnly = false) {
        std::function<void(const QString &)> typed;
        if (!readOnly)
            typed = [c, member](const QString &figure) {
                if (c)
                    c->setLineText(true, -1, member, figure);
            };
        CustomInputFormField *input =
            LineCardList::sheetFigure(text, hint, readOnly, std::move(typed));
        input->setObjectName(name);
        return input;
    };
    CustomInputFormField *quantity =
        field(u"sheetQty"_s, row.quantity.text, u"1"_s, &PurchaseLine::quantity);
    CustomInputFormField *cost =
        field(u"sheetCost"_s, row.unitCostBeforeTax.text, u"0"_s, &PurchaseLine::unitCostBeforeTax);
    CustomInputFormField *costInc =
        field(u"sheetCostInc"_s, row.unitCostIncTax.text, u"0"_s, &PurchaseLine::unitCostIncTax);
    CustomInputFormField *total =
        field(u"sheetLineTotal"_s, row.lineTotal.text, u"0"_s, &PurchaseLine::lineTotal, true);
    connect(&c->staticProductLine, &RxBase::changed, total, [c, total, cost, costInc] {
        if (!c)
            return;
        const PurchaseLine &now = c->staticProductLine();
        total->setText(now.lineTotal.text);
        for (auto [input, text] : {std::pair{cost, now.unitCostBeforeTax.text},
                                   std::pair{costInc, now.unitCostIncTax.text}})
            if (!input->lineEdit()->hasFocus())
                input->setText(text);
    });
    QList<QWidget *> rows{ui::formRow(purchase_messages::qtyCaption.toString(), quantity),
                          ui::formRow(purchase_messages::costCaption.toString(), cost),
                          ui::formRow(purchase_messages::costIncCaption.toString(), costInc),
                          ui::formRow(purchase_messages::lineTotalCaption.toString(), total)};
    if (m_prices) {
        rows.append(
            ui::formRow(purchase_messages::mrpCaption.toString(),
                        field(u"sheetMrp"_s, row.unitMrp.text, u"0"_s, &PurchaseLine::unitMrp)));
        rows.append(ui::formRow(
            u"Unit Selling Price (Inc Tax)"_s,
            field(u"sheetPrice"_s, row.unitPrice.text, u"0"_s, &PurchaseLine::unitPrice)));
    }
    const auto confirm = [this, c, index](BottomSheetMobile *sheet) {
        static_cast<QDialog *>(sheet)->accept();
        if (!c)
            return;
        c->subTotalAmountHandler(true, -1);
        startTask(c->confirmAddProductHandler(true, index), this, [c](bool) {
            if (c)
                c->totalsTrigger.refresh();
        });
    };
    return LineCardList::lineSheet(rows, this, confirm, quantity,
                                   {.saveTitle = u"Confirm"_s,
                                    .saveName = u"sheetConfirm"_s,
                                    .sheetName = u"addProductSheet"_s});
}
