#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/widgets/totals_bar.h"

using namespace Qt::StringLiterals;

AddExpensePurchaseLargescreenView::AddExpensePurchaseLargescreenView(
    AddExpensePurchaseController &controller, QWidget *parent)
    : PurchaseLinesScreen(controller,
                          {.locationName = u"expensePurchaseLocation"_s,
                           .linesName = u"expensePurchaseLines"_s,
                           .noteDecimals = 2,
                           .prices = false},
                          parent)
    , m_controller(&controller)
{
    setObjectName(u"addExpensePurchaseLargescreenView"_s);
    AddExpensePurchaseController *c = &controller;
    setBackHandler([this] { AddExpensePurchaseView::requestLeave(this); });
    QWidget *header =
        buildHeader({c->purchaseDateController, c->refNoController, c->supplier}, 3, addButtons());
    buildLines();

    const QPointer<AddExpensePurchaseController> owner(c);
    const auto save = [owner] {
        if (owner)
            owner->saveButtonHandler(false);
    };
    const auto figureOf = [owner](double (PurchaseEntry::*read)() const) {
        return std::function<double()>([owner, read] { return owner ? ((*owner).*read)() : 0.0; });
    };
    // The charges are followed too, so a discount shows in the bar as it is typed.
    entry_totals::Source source{
        .follows = {&c->itemLines, &c->totalsTrigger},
        .items = [owner] { return owner ? owner->itemLines.size() : 0; },
        .tax = figureOf(&PurchaseEntry::totalTax),
        .grandTotal = figureOf(&PurchaseEntry::grandTotal),
        .decimalPoints = c->decimalPoints,
        .currencySymbol = &PurchaseEntry::currencySymbol,
    };
    m_totals = entry_totals::expensePurchase(std::move(source), save);
    m_totals->setObjectName(u"expensePurchaseTotals"_s);
    m_totals->setFixedHeight(70);
    finish(header, {c->discountController, c->freightChargesController}, m_totals, save);
}
