#include "app/modules/pos_v2/views/pos_summary_bar.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"

using namespace Qt::StringLiterals;

PosSummaryBar::PosSummaryBar(PosV2Controller &controller, QWidget *parent)
    : SearchSummaryBar(parent)
    , m_controller(&controller)
{
    rx::observe(this, {&controller.cartLines, &controller.cartRefresh, &controller.viewRefresh},
                &PosSummaryBar::showTotals);
    showTotals();
}

void PosSummaryBar::showTotals()
{
    if (!m_controller)
        return;
    const bool empty = m_controller->cartLines.isEmpty();
    // Shown with the page; a bar made before it has a page stays as it is made.
    if (parentWidget() || empty)
        setVisible(!empty);
    quantity()->setText(formatting::twoDecimals(m_controller->qtyTotal()) + u" Qty"_s);
    total()->setText(entry_screen::currencySymbol() +
                     formatting::twoDecimals(m_controller->grandTotal()));
}
