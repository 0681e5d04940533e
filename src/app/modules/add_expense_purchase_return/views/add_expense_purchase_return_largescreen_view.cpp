#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_largescreen_view.h"

#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddExpensePurchaseReturnLargescreenView::AddExpensePurchaseReturnLargescreenView(
    AddExpensePurchaseReturnController &controller, QWidget *parent)
    : PurchaseLinesScreen(controller,
                          {.locationName = u"expensePurchaseReturnLocation"_s,
                           .linesName = u"expensePurchaseReturnLines"_s,
                           .workOutOnEnter = true,
                           .noteDecimals = 2,
                           .prices = false,
                           .costWithTax = false,
                           .chooseLocation = false,
                           .chooseTaxType = false,
                           .afterConfirm = Column::sku},
                          parent)
{
    setObjectName(u"addExpensePurchaseReturnLargescreenView"_s);
    AddExpensePurchaseReturnController *c = &controller;
    setBackHandler([this] { AddExpensePurchaseReturnView::requestLeave(this); });
    QWidget *header =
        buildHeader({c->purchaseDateController, c->refNoController, c->supplier}, 3, addButtons());
    buildLines();
    const QPointer<AddExpensePurchaseReturnController> owner(c);
    const auto save = [owner] {
        if (owner)
            owner->saveButtonHandler();
    };
    const auto figureOf = [owner](double (PurchaseEntryCore::*read)() const) {
        return std::function<double()>([owner, read] { return owner ? ((*owner).*read)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&c->itemLines, &c->totalsTrigger},
        .items = [owner] { return owner ? owner->itemLines.size() : 0; },
        .tax = figureOf(&PurchaseEntryCore::totalTax),
        .grandTotal = figureOf(&PurchaseEntryCore::grandTotal),
        .decimalPoints = c->decimalPoints,
        .currencySymbol = &PurchaseEntryCore::currencySymbol,
    };
    m_totals = entry_totals::expensePurchaseReturn(std::move(source), save);
    m_totals->setObjectName(u"expensePurchaseReturnTotals"_s);
    m_totals->setFixedHeight(70);
    finish(header, {c->discountController, c->freightChargesController}, m_totals, save);
}
