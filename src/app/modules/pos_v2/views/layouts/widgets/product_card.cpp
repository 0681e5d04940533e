#include "app/modules/pos_v2/views/layouts/widgets/product_card.h"

#include "app/helpers/pos_helpers.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const QString cardPictureIcon = u":/assets/icons/image.svg"_s;
const QString cardProductIcon = u":/assets/icons/products.svg"_s;
const QString cardStockIcon = u":/assets/icons/stock.svg"_s;

} // namespace

ProductBadges::ProductBadges(QStringList badges, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_badges(std::move(badges))
    , m_orientation(orientation)
{
    setObjectName(u"badges"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont ProductBadges::tagFont() const
{
    QFont font = appFont();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QList<QRectF> ProductBadges::tagRects() const
{
    const QFontMetricsF metrics(tagFont());
    QList<QRectF> rects;
    qreal at = 0;
    for (const QString &badge : m_badges) {
        const QSizeF tag(metrics.horizontalAdvance(badge) + 10, metrics.height() + 4);
        const QPointF place = m_orientation == Qt::Vertical ? QPointF(0, at) : QPointF(at, 0);
        rects.append(QRectF(place, tag));
        at += (m_orientation == Qt::Vertical ? tag.height() : tag.width()) + ui::space::tight;
    }
    return rects;
}

QSize ProductBadges::sizeHint() const
{
    QRectF all;
    for (const QRectF &tag : tagRects())
        all = all.united(tag);
    return all.size().toSize() + QSize(1, 1);
}

void ProductBadges::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(tagFont());
    const QList<QRectF> tags = tagRects();
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const QRectF &r = tags[i];
        QPainterPath shape;
        // The two pieces overlap: the overlap is filled, not cut out.
        shape.setFillRule(Qt::WindingFill);
        shape.addRoundedRect(r, 4, 4);
        shape.addRect(r.adjusted(0, 0, -r.width() / 2, 0));
        painter.fillPath(shape, ThemeHelper::roles().success);
        painter.setPen(ThemeHelper::roles().onPrimary);
        painter.drawText(r, Qt::AlignCenter, m_badges[i]);
    }
}

int ProductCard::currentHeight()
{
    return heightFor(isPOSProductImageEnabled());
}

QString ProductCard::stockTextFor(const ProductModel &product)
{
    const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
    return formatting::plainNumber(product.inStock.value_or(0)) + u" "_s + unit;
}

QString ProductCard::textDesignPrice(const ProductModel &product)
{
    if (!product.variationLines || product.variationLines->isEmpty())
        return {};
    const std::optional<double> price = product.variationLines->last().salePriceInc;
    return price ? pos_view::currencySymbol() + u" "_s + formatting::twoDecimals(*price)
                 : QString();
}

ProductCard::ProductCard(ProductModel product, QWidget *parent)
    : QFrame(parent)
    , m_product(std::move(product))
    , m_picture(isPOSProductImageEnabled())
{
    setObjectName(u"productCard"_s);
    setThemeRole(this, u"card"_s);
    setFixedHeight(heightFor(m_picture));
    m_name = new CustomText(m_product.name.value_or(QString()),
                            CustomText::style(14, 500, Qt::AlignLeft, 2), this);
    m_name->setObjectName(u"name"_s);
    m_stock = new CustomText(stockTextFor(m_product), CustomText::style(12, 400), this);
    m_stock->setObjectName(u"stock"_s);

    if (m_picture) {
        CustomText::Style priceLook = CustomText::style(13, 600);
        if (!PosHelpers::hasItemSalePrice(m_product))
            priceLook.color = ThemeHelper::roles().success;
        m_price = new CustomText(PosHelpers::getItemSalePrice(m_product), priceLook, this);
        m_price->setObjectName(u"price"_s);
        QWidget *picture =
            pos_view::pictureBox(m_product.images.value(0), cardPictureIcon, 124, 40, 40);
        picture->setFixedHeight(124);
        auto *pictureArea = new QFrame(this);
        setSurface(pictureArea, 3, 5);
        ui::setLayout(pictureArea, ui::column({picture}));
        ui::setLayout(
            this,
            ui::column({pictureArea,
                        ui::Item(ui::widget(ui::column({m_name, ui::stretch(),
                                                        ui::row({m_price, ui::stretch(), m_stock})},
                                                       ui::space::tight),
                                            QMargins(10, 6, 10, 8)))
                            .grow(1)},
                       0),
            QMargins(1, 1, 1, 1));
    } else {
        auto *icon = new SvgPicture(cardProductIcon, QSize(36, 36), this);
        icon->setObjectName(u"productIcon"_s);
        icon->setTint([] { return ThemeHelper::roles().muted; });
        auto *stockIcon = new SvgPicture(cardStockIcon, QSize(20, 20), this);
        stockIcon->setTint([] { return ThemeHelper::roles().muted; });
        auto *bottom = ui::row({ui::aligned(stockIcon, Qt::AlignVCenter), m_stock, ui::stretch()},
                               ui::space::tight);
        const QString price = textDesignPrice(m_product);
        if (m_product.variationLines && !m_product.variationLines->isEmpty()) {
            CustomText::Style priceLook = CustomText::style(14, 600, Qt::AlignRight, 1);
            priceLook.color = ThemeHelper::roles().success;
            m_price = new CustomText(price, priceLook, this);
            m_price->setObjectName(u"price"_s);
            ui::addItems(bottom, {m_price});
        }
        ui::setLayout(this,
                      ui::column({ui::stretch(), ui::gap(20), ui::aligned(icon, Qt::AlignHCenter),
                                  ui::gap(40), m_name, ui::divider(), ui::gap(ui::space::tight),
                                  bottom, ui::stretch()},
                                 0),
                      QMargins(10, 0, 10, 0));
    }
    // Over the card's top left, 10 from the top, above whatever the card shows there.
    m_badges = m_product.badges;
    auto *badges = new ProductBadges(m_product.badges, Qt::Vertical, this);
    badges->move(0, 10);
    badges->resize(badges->sizeHint());
    badges->raise();
}

QString ProductCard::nameText() const
{
    return m_name->text();
}

QString ProductCard::priceText() const
{
    return m_price ? m_price->text() : QString();
}

QString ProductCard::stockText() const
{
    return m_stock->text();
}

QStringList ProductCard::badgeTexts() const
{
    return m_badges;
}
