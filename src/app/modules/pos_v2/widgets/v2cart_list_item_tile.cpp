#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int nameHeight = 54; // three lines of the name
constexpr int labelHeight = 18;

} // namespace

int V2cartListItemTile::heightFor(qsizetype labels, bool largeScreen)
{
    const int padding = largeScreen ? 24 : 16;
    return padding + nameHeight + int(labels) * labelHeight + 44;
}

V2cartListItemTile::V2cartListItemTile(Options options, TextField &quantity, QWidget *parent)
    : CartTileBase(options, quantity, 3, options.largeScreen ? 16 : 13, parent, Quantity::typed)
{
    setObjectName(u"v2CartTile"_s);
    QVBoxLayout *texts = ui::column({nameLabel()}, 2);
    for (const QString &label : std::as_const(options.variationLabels)) {
        auto *text = new CustomText(label, CustomText::style(12, 400), this);
        m_labels.append(text);
        ui::addItems(texts, {text});
    }
    CustomText::Style costStyle = CustomText::style(12, 400);
    costStyle.color = ThemeHelper::roles().muted;
    m_cost = new CustomText(u"Cost: "_s + options.cost, costStyle, this);
    m_cost->setObjectName(u"cost"_s);
    m_cost->setVisible(options.showCost);

    ui::addItems(
        texts,
        {ui::row({ui::Item(ui::widget(ui::column({priceLabel(), m_cost}, 2))).grow(1), stepper()},
                 ui::space::tight)});
    const int vertical = largeScreen() ? 12 : 8;
    if (largeScreen()) {
        auto *icon = new SvgPicture(u":/assets/icons/products.svg"_s, QSize(28, 28), this);
        icon->setObjectName(u"productIcon"_s);
        ui::setLayout(this, ui::row({ui::aligned(icon, Qt::AlignTop), ui::Item(texts).grow(1)}),
                      QMargins(10, vertical, 10, vertical));
    } else {
        ui::setLayout(this, texts, QMargins(10, vertical, 10, vertical));
    }
}

void V2cartListItemTile::setPrice(const QString &price)
{
    priceLabel()->setText(price);
}

void V2cartListItemTile::setShowCost(bool show)
{
    m_cost->setVisible(show);
}

bool V2cartListItemTile::showsCost() const
{
    return !m_cost->isHidden();
}

QStringList V2cartListItemTile::labelTexts() const
{
    QStringList texts;
    for (const CustomText *label : m_labels)
        texts.append(label->text());
    return texts;
}

void V2cartListItemTile::paintEvent(QPaintEvent *event)
{
    CartTileBase::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::roles().hairline);
}
