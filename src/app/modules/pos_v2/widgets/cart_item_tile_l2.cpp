#include "app/modules/pos_v2/widgets/cart_item_tile_l2.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace pos_layout2 {

// Two lines of the name over the SKU line, then a divider and a line per label.
int CartItemTile::heightFor(qsizetype labels, bool largeScreen)
{
    return (largeScreen ? 24 : 16) + 56 + (labels > 0 ? 6 + int(labels) * 17 : 0);
}

CartItemTile::CartItemTile(Options options, TextField &quantity, QWidget *parent)
    : CartTileBase(options, quantity, 2, options.largeScreen ? 15 : 13, parent)
{
    m_sku = skuLine(options.sku);
    QVBoxLayout *texts = ui::column({nameLabel(), m_sku}, 2);
    bool first = true;
    for (const QString &label : std::as_const(options.variationLabels)) {
        // An absent attribute leaves no blank line behind.
        if (label.isEmpty())
            continue;
        if (first) {
            QFrame *line = ui::divider();
            line->setObjectName(u"labelDivider"_s);
            ui::addItems(texts, {line});
            first = false;
        }
        auto *text = new CustomText(label, CustomText::style(12, 400), this);
        text->setObjectName(u"variationLabel"_s);
        m_labels.append(text);
        ui::addItems(texts, {text});
    }
    const int vertical = largeScreen() ? 12 : 8;
    ui::setLayout(
        this,
        ui::row({ui::Item(texts).grow(1), ui::aligned(priceLabel(), Qt::AlignVCenter), stepper()}),
        QMargins(12, vertical, 12, vertical));
}

QString CartItemTile::skuText() const
{
    return m_sku->text();
}

QStringList CartItemTile::labelTexts() const
{
    QStringList texts;
    for (const CustomText *label : m_labels)
        texts.append(label->text());
    return texts;
}

void CartItemTile::paintEvent(QPaintEvent *event)
{
    paintCard();
    CartTileBase::paintEvent(event);
}

} // namespace pos_layout2
