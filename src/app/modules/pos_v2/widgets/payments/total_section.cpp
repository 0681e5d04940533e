#include "app/modules/pos_v2/widgets/payments/total_section.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

struct TotalSizes
{
    int label;
    int value;
    int totalLabel;
    int totalValue;
};

TotalSizes totalSizes(bool isMobile, QWidget *context)
{
    if (isMobile)
        return {16, 15, 20, 20};
    if (ResponsiveWidget::isMediumScreen(CustomDialogue::hostWindow(context)))
        return {15, 20, 25, 30};
    return {20, 25, 30, 35};
}

} // namespace

TotalSection::TotalSection(PosV2Controller &controller, bool isMobile, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"totalSection"_s);
    const TotalSizes sizes = totalSizes(isMobile, parent);
    const auto value = [&](int size) {
        return new CustomText(QString(), CustomText::style(size, 700, Qt::AlignRight));
    };
    const auto label = [&](const QString &text) {
        return new CustomText(text, CustomText::style(sizes.label, 400));
    };
    m_discount = value(sizes.value);
    m_tax = value(sizes.value);
    m_due = value(sizes.value);
    m_change = value(sizes.value);
    CustomText::Style totalStyle = CustomText::style(sizes.totalValue, 700, Qt::AlignRight);
    totalStyle.color = ThemeHelper::roles().success;
    m_total = new CustomText(QString(), totalStyle);
    CustomText::Style totalLabel = CustomText::style(sizes.totalLabel, 500);
    totalLabel.color = ThemeHelper::roles().success;

    ui::setLayout(
        this,
        ui::column({ui::row({label(u"Discount: "_s), ui::stretch(), m_discount}),
                    ui::row({label(u"Tax: "_s), ui::stretch(), m_tax}),
                    ui::row({label(u"Payment Due: "_s), ui::stretch(), m_due}),
                    ui::row({label(u"Change Return: "_s), ui::stretch(), m_change}),
                    ui::row({new CustomText(u"Total: "_s, totalLabel), ui::stretch(), m_total})},
                   ui::space::tight),
        {10, 8, 10, 8});
    rx::observe(this, {&controller.viewRefresh, &controller.paymentLines},
                &TotalSection::showTotals);
    showTotals();
}

void TotalSection::showTotals()
{
    if (!m_controller)
        return;
    const PosV2Controller &c = *m_controller;
    const double total = c.grandTotal();
    const double due = total - c.totalPaid();
    m_discount->setText(formatting::amount(c.totalDiscount()));
    m_tax->setText(formatting::amount(c.totalTax()));
    m_due->setText(due > 0 ? formatting::amount(due) : u"0"_s);
    m_change->setText(c.receivedAmount() > total ? formatting::amount(c.changeReturn()) : u"0"_s);
    m_total->setText(formatting::amount(total));
}
