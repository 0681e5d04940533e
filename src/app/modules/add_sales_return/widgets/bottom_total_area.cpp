#include "app/modules/add_sales_return/widgets/bottom_total_area.h"

#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/session/session_state.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

BottomTotalArea::BottomTotalArea(AddSalesReturnController &controller, std::function<void()> save,
                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bottomTotalArea"_s);
    setFixedHeight(height);
    const QPointer<AddSalesReturnController> c(&controller);
    const auto read = [c](double (AddSalesReturnController::*figure)() const) {
        return std::function<double()>([c, figure] { return c ? ((*c).*figure)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&controller.itemLines, &controller.totalsRefresh},
        .items = [c] { return c ? c->itemLines.size() : 0; },
        .discount = read(&AddSalesReturnController::totalDiscount),
        .tax = read(&AddSalesReturnController::totalTax),
        .grandTotal = read(&AddSalesReturnController::grandTotal),
        .decimalPoints = controller.decimalPoints,
        .currencySymbol = &AddSalesReturnController::currencySymbol,
    };
    m_bar = entry_totals::salesReturn(std::move(source), std::move(save));
    ui::setLayout(this, ui::column({ui::Item(m_bar).grow(1)}, 0));
}
