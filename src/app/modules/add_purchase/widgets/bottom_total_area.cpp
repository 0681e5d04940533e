#include "app/modules/add_purchase/widgets/bottom_total_area.h"

#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddPurchaseBottomTotalArea::AddPurchaseBottomTotalArea(AddPurchaseController &controller,
                                                       std::function<void()> save, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addPurchaseBottomTotalArea"_s);
    setFixedHeight(height);
    const QPointer<AddPurchaseController> c(&controller);
    const auto read = [c](double (AddPurchaseController::*figure)() const) {
        return std::function<double()>([c, figure] { return c ? ((*c).*figure)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&controller.itemLines, &controller.totalsTrigger},
        .items = [c] { return c ? c->itemLines.size() : 0; },
        .tax = read(&AddPurchaseController::totalTax),
        .grandTotal = read(&AddPurchaseController::grandTotal),
        .quantity = read(&AddPurchaseController::qtyTotal),
        .decimalPoints = controller.decimalPoints,
        .currencySymbol = &AddPurchaseController::currencySymbol,
    };
    m_bar = entry_totals::purchase(std::move(source), std::move(save));
    ui::setLayout(this, ui::column({ui::Item(m_bar).grow(1)}, 0));
}
