#include "app/modules/add_purchase_return/widgets/purchase_return_total_area.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddPurchaseReturnBottomTotalArea::AddPurchaseReturnBottomTotalArea(
    AddPurchaseReturnController &controller, std::function<void()> save, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addPurchaseReturnBottomTotalArea"_s);
    setFixedHeight(height);
    const QPointer<AddPurchaseReturnController> c(&controller);
    const auto read = [c](double (AddPurchaseReturnController::*figure)() const) {
        return std::function<double()>([c, figure] { return c ? ((*c).*figure)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&controller.itemLines, &controller.totalsTrigger},
        .items = [c] { return c ? c->itemLines.size() : 0; },
        .tax = read(&AddPurchaseReturnController::totalTax),
        .grandTotal = read(&AddPurchaseReturnController::grandTotal),
        .quantity = read(&AddPurchaseReturnController::qtyTotal),
        .decimalPoints = controller.decimalPoints,
        .currencySymbol = &AddPurchaseReturnController::currencySymbol,
    };
    m_bar = entry_totals::purchaseReturn(std::move(source), std::move(save));
    ui::setLayout(this, ui::column({ui::Item(m_bar).grow(1)}, 0));
}
