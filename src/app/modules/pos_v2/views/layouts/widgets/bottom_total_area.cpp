#include "app/modules/pos_v2/views/layouts/widgets/bottom_total_area.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/discount_dialogue.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal barCorner = 8;

} // namespace

BottomTotalAea::BottomTotalAea(PosV2Controller &controller, Look look,
                               std::function<void()> onProceed, QWidget *parent)
    : QFrame(parent)
    , m_controller(&controller)
    , m_look(look)
    , m_symbol(entry_screen::currencySymbol())
{
    setObjectName(u"bottomTotalArea"_s);
    setFixedHeight(heightOf(look));
    const bool semiBold = look != Look::layout2;
    const auto label = [this](const QString &text, int weight) {
        return new CustomText(text, CustomText::style(14, weight), this);
    };
    m_subTotal = new CustomText(QString(), CustomText::style(14, 500, Qt::AlignRight), this);
    m_subTotal->setObjectName(u"subTotal"_s);
    CustomText::Style chipLook = CustomText::style(13, 600, Qt::AlignCenter, 1);
    chipLook.color = ThemeHelper::roles().successStrong;
    m_chip = new CustomText(QString(), chipLook, this);
    m_chip->setObjectName(u"discountChip"_s);
    // The chip: a light green box around the discount.
    QWidget *chipBox = ui::roundedFill(
        [] { return ThemeHelper::withOpacity(ThemeHelper::roles().success, 0.2); }, 6);
    chipBox->setParent(this);
    ui::setLayout(chipBox, ui::row({m_chip}), QMargins(10, 3, 10, 3));
    m_totalLabel = label(u"Total Amount :"_s, semiBold ? 600 : 500);
    m_total = new CustomText(QString(), CustomText::style(15, semiBold ? 600 : 500, Qt::AlignRight),
                             this);
    m_total->setObjectName(u"grandTotal"_s);

    m_discountRow = new TapArea(this);
    m_discountRow->setObjectName(u"discountRow"_s);
    ui::setLayout(m_discountRow, ui::row({label(u"Discount Amount :"_s, 400), ui::stretch(),
                                          ui::aligned(chipBox, Qt::AlignVCenter)}));
    connect(m_discountRow, &TapArea::tapped, this, &BottomTotalAea::openDiscount);

    IconButtonV2::Options arrow;
    arrow.icon = u":/assets/icons/arrow_forward.svg"_s;
    arrow.iconsize = 24;
    arrow.iconColor = ThemeHelper::roles().onPrimary;
    arrow.bgColor = ThemeHelper::roles().primary;
    arrow.showBorder = false;
    arrow.radius = 0;
    arrow.horizontalPadding = 25;
    arrow.onTap = std::move(onProceed);
    m_proceed = new IconButtonV2(arrow, this);
    m_proceed->setObjectName(u"proceed"_s);
    m_proceed->setAccessibleName(u"Proceed"_s);
    m_proceed->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    const int inset = look == Look::layout2Small ? 6 : 10;
    QWidget *rows = ui::widget(
        ui::column(
            {ui::Item(ui::row({label(u"Sub Total :"_s, 400), ui::stretch(), m_subTotal})).grow(1),
             ui::Item(m_discountRow).grow(1), ui::divider(),
             ui::Item(ui::row({m_totalLabel, ui::stretch(), m_total})).grow(1)},
            2),
        QMargins(15, inset, 15, inset));
    ui::setLayout(this, ui::row({ui::Item(rows).grow(1), m_proceed}, 0));

    rx::observe(this, {&controller.viewRefresh, &controller.billDiscountType},
                [this] { showAmounts(); });
    showAmounts();
}

QAbstractButton *BottomTotalAea::proceedButton() const
{
    return m_proceed;
}

void BottomTotalAea::showAmounts()
{
    if (!m_controller)
        return;
    const int decimals = m_controller->decimalPoints;
    m_subTotal->setText(formatting::amount(m_controller->subTotal(), decimals));
    const double discount = m_controller->totalDiscount();
    m_chip->setText(discount == 0 ? u"Apply"_s : formatting::amount(discount, decimals));
    m_total->setText(m_symbol + formatting::amount(m_controller->grandTotal(), decimals) + u" "_s);
}

void BottomTotalAea::openDiscount()
{
    if (!m_controller)
        return;
    int width = 500;
    if (m_look == Look::layout2Small) {
        // Inset from the window's sides on a small window.
        const QWidget *host = CustomDialogue::hostWindow(this);
        width = std::min(width, (host ? host->width() : width) - 30);
    }
    showDiscountDialogue(*m_controller, this, width);
}

QColor BottomTotalAea::background() const
{
    if (ThemeHelper::isDark())
        return ThemeHelper::getDarkThemeColor(2);
    return m_look == Look::layout3 ? ThemeHelper::roles().primaryTint20
                                   : ThemeHelper::roles().subtle;
}

void BottomTotalAea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background());
    // Square on top, where the bill's list ends; rounded below, where the panel does.
    QPainterPath shape;
    // The two pieces overlap: the overlap is filled, not cut out.
    shape.setFillRule(Qt::WindingFill);
    const QRectF r(rect());
    shape.addRoundedRect(r, barCorner, barCorner);
    shape.addRect(r.adjusted(0, 0, 0, -r.height() / 2));
    painter.drawPath(shape.simplified());
    painter.end();
    QFrame::paintEvent(event);
}
