#include "app/modules/pos_v2/views/pos_summary_bar.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

PosSummaryBar::PosSummaryBar(PosV2Controller &controller, QWidget *parent)
    : TapArea(parent)
    , m_controller(&controller)
{
    setObjectName(u"searchSummary"_s);
    m_quantity = new CustomText(QString(), CustomText::style(14, 600), this);
    m_quantity->setObjectName(u"summaryQuantity"_s);
    m_total = new CustomText(QString(), CustomText::style(14, 700), this);
    m_total->setObjectName(u"summaryTotal"_s);
    auto *arrow = new SvgPicture(u":/assets/icons/chevron_right.svg"_s, QSize(20, 20), this);
    arrow->setObjectName(u"summaryForward"_s);
    arrow->setTint([] { return ThemeHelper::roles().primary; });
    ui::setLayout(
        this,
        ui::row({ui::aligned(m_quantity, Qt::AlignVCenter), ui::stretch(),
                 ui::aligned(m_total, Qt::AlignVCenter), ui::aligned(arrow, Qt::AlignVCenter)}),
        QMargins(15, 0, 15, 0));
    setThemeRole(this, u"gridFooter"_s);
    setFixedHeight(56);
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
    m_quantity->setText(formatting::twoDecimals(m_controller->qtyTotal()) + u" Qty"_s);
    m_total->setText(pos_view::currencySymbol() +
                     formatting::twoDecimals(m_controller->grandTotal()));
}
