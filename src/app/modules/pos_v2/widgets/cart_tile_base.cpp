#include "app/modules/pos_v2/widgets/cart_tile_base.h"

#include "app/core/form_field.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

CartTileBase::CartTileBase(CartTileOptions options, TextField &quantity, int nameLines,
                           int priceSize, QWidget *parent, Quantity entry)
    : QFrame(parent)
    , m_options(std::move(options))
{
    m_name =
        new CustomText(m_options.name, CustomText::style(14, 600, Qt::AlignLeft, nameLines), this);
    m_name->setObjectName(u"name"_s);
    m_price = new CustomText(m_options.price, CustomText::style(priceSize, 600), this);
    m_price->setObjectName(u"price"_s);

    const cart_line::StepButtons buttons =
        cart_line::stepButtons(this, m_options.onDecrement, m_options.onIncrement);
    m_minus = buttons.minus;
    m_plus = buttons.plus;

    QWidget *shown = nullptr;
    if (entry == Quantity::typed) {
        m_quantityEdit = cart_line::quantityField(quantity(), 56, this);
        cart_line::bindQuantity(m_quantityEdit, quantity, &FieldBase::valueChanged,
                                m_options.onQuantityChanged);
        shown = m_quantityEdit;
    } else {
        m_quantity =
            new CustomText(quantity(), CustomText::style(14, 600, Qt::AlignCenter, 1), this);
        m_quantity->setObjectName(u"quantity"_s);
        m_quantity->setAccessibleName(u"Quantity"_s);
        m_quantity->setFixedWidth(44);
        connect(&quantity, &FieldBase::valueChanged, this,
                [this, &quantity] { m_quantity->setText(quantity()); });
        shown = m_quantity;
    }

    m_stepper =
        ui::row({ui::aligned(m_minus, Qt::AlignVCenter), ui::aligned(shown, Qt::AlignVCenter),
                 ui::aligned(m_plus, Qt::AlignVCenter)},
                ui::space::tight);
}

QString CartTileBase::nameText() const
{
    return m_name->text();
}

QString CartTileBase::priceText() const
{
    return m_price->text();
}

int CartTileBase::priceSize() const
{
    return m_price->style().size;
}

QString CartTileBase::quantityText() const
{
    return m_quantityEdit ? m_quantityEdit->text() : m_quantity->text();
}

void CartTileBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_options.onTap)
        m_options.onTap();
    QFrame::mouseReleaseEvent(event);
}

CustomText *CartTileBase::skuLine(const QString &sku)
{
    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().muted;
    auto *line = new CustomText(u"SKU: "_s + (sku.isEmpty() ? u"N/A"_s : sku), style, this);
    line->setObjectName(u"sku"_s);
    return line;
}

void CartTileBase::paintCard()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ThemeHelper::roles().border);
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
