#include "app/modules/inventry/views/inventry_card.h"

#include "app/modules/inventry/controllers/product_prices.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView noPicture = u":/assets/svg/no Image.svg";

CustomText *cardText(const QString &text, int size, int weight, int lines = 1)
{
    return new CustomText(text, CustomText::style(size, weight, Qt::AlignLeft, lines));
}

// A short tag on the primary colour's tint ("Variation", the brand, "Combo").
QWidget *badge(const QString &text)
{
    CustomText::Style style = CustomText::style(11, 500, Qt::AlignLeft, 1);
    style.color = ThemeHelper::roles().primary;
    auto *label = new CustomText(text, style);
    QWidget *box = ui::tintedBox(ui::row({label}, 0));
    box->layout()->setContentsMargins(6, 2, 6, 2);
    box->setObjectName(u"inventryBadge"_s);
    return box;
}

} // namespace

QString InventryCard::priceText(const ProductModel &product,
                                std::optional<double> ProductVariationModel::*price)
{
    const ProductVariationModel *line = inventry::lastLine(product);
    if (!line)
        return u"0"_s;
    const std::optional<double> &value = line->*price;
    return value ? formatting::numberPattern(*value, u"#,###.##") : QString();
}

InventryCard::InventryCard(ProductModel product, bool canViewCost, bool showPicture,
                           QWidget *parent)
    : QFrame(parent)
    , m_product(std::move(product))
{
    setThemeRole(this, u"card"_s);
    setCursor(Qt::PointingHandCursor);

    CustomText::Style skuStyle = CustomText::style(12, 500, Qt::AlignLeft, 1);
    skuStyle.color = ThemeHelper::roles().primary;
    auto *sku = new CustomText(m_product.sku.value_or(QString()), skuStyle);
    m_stock =
        cardText(u"Qty : "_s + formatting::plainNumber(m_product.inStock.value_or(0.0)), 12, 500);
    auto *name = cardText(m_product.name.value_or(QString()), 14, 600, 2);

    if (m_product.isVariable)
        m_badges.append(u"Variation"_s);
    if (m_product.brand && m_product.brand->id && m_product.brand->name)
        m_badges.append(*m_product.brand->name);
    if (m_product.isCombo.value_or(false))
        m_badges.append(u"Combo"_s);
    QHBoxLayout *tags = ui::row({}, ui::space::tight);
    for (const QString &text : std::as_const(m_badges))
        ui::addItems(tags, {badge(text)});
    ui::addItems(tags, {ui::stretch()});

    m_mrp = cardText(mrpText(), 12, 400);
    m_cost = cardText(
        canViewCost ? u"Cost : "_s + priceText(m_product, &ProductVariationModel::purchasePriceExc)
                    : u"Cost : 0"_s,
        12, 400);
    m_sale = cardText(salePriceText(), 12, 400);

    QVBoxLayout *details =
        ui::column({ui::row({ui::Item(sku).grow(1), m_stock}), name, tags, ui::divider(),
                    ui::row({ui::Item(m_mrp).grow(1), m_cost}), m_sale},
                   ui::space::tight);
    QWidget *picture = nullptr;
    if (showPicture) {
        if (m_product.images.isEmpty()) {
            picture = new SvgPicture(noPicture.toString(), QSize(75, 77));
        } else {
            auto *image = new NetworkImage(m_product.images.first(), noPicture.toString());
            image->setFit(NetworkImage::Fit::cover);
            picture = image;
        }
        picture->setFixedSize(75, 77);
        picture->setObjectName(u"inventryPicture"_s);
    }
    QHBoxLayout *content =
        picture ? ui::row({ui::aligned(picture, Qt::AlignTop), ui::Item(details).grow(1)},
                          ui::space::normal)
                : ui::row({ui::Item(details).grow(1)});
    ui::setLayout(this, content, QMargins(10, 10, 10, 10));
}

QString InventryCard::mrpText() const
{
    return u"MRP : "_s + priceText(m_product, &ProductVariationModel::mrpInc);
}

QString InventryCard::costText() const
{
    return m_cost->text();
}

QString InventryCard::salePriceText() const
{
    return u"Sale Price : "_s + priceText(m_product, &ProductVariationModel::salePriceInc);
}

QString InventryCard::stockText() const
{
    return m_stock->text();
}
