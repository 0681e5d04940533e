#include "app/modules/pos_v2/views/layouts/widgets/product_card.h"

#include "app/helpers/entry_screen.h"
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
#include <QFontMetrics>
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
    return price ? entry_screen::currencySymbol() + u" "_s + formatting::twoDecimals(*price)
                 : QString();
}

namespace {

QFont cardFont(int pixelSize, QFont::Weight weight)
{
    QFont font = appFont();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void drawIcon(QPainter &painter, const QString &icon, const QRectF &box, const QColor &tint,
              qreal dpr)
{
    painter.drawImage(box, SvgPicture::renderAsset(icon, box.size(), dpr, tint));
}

// The picture design's parts, from the top: the picture, the name, the price and stock row.
constexpr int cardPictureHeight = 124;
constexpr int cardInset = 10;

} // namespace

ProductCard::ProductCard(ProductModel product, QWidget *parent)
    : QFrame(parent)
    , m_product(std::move(product))
    , m_picture(isPOSProductImageEnabled())
    , m_name(m_product.name.value_or(QString()))
    , m_stock(stockTextFor(m_product))
    , m_badges(m_product.badges)
{
    setObjectName(u"productCard"_s);
    setThemeRole(this, u"card"_s);
    setFixedHeight(heightFor(m_picture));
    if (m_picture) {
        m_price = PosHelpers::getItemSalePrice(m_product);
        m_priceGreen = !PosHelpers::hasItemSalePrice(m_product);
        if (!m_product.images.isEmpty()) {
            m_networkPicture = pos_view::pictureBox(m_product.images.first(), cardPictureIcon,
                                                    cardPictureHeight, 40, 40);
            m_networkPicture->setParent(this);
        }
    } else if (m_product.variationLines && !m_product.variationLines->isEmpty()) {
        m_price = textDesignPrice(m_product);
        m_priceGreen = true;
    }
    // Over the card's top left, 10 from the top, above whatever the card shows there.
    auto *badges = new ProductBadges(m_product.badges, Qt::Vertical, this);
    badges->move(0, 10);
    badges->resize(badges->sizeHint());
    badges->raise();
}

ProductCard::Icon ProductCard::icon() const
{
    if (!m_picture)
        return Icon::productIcon;
    return m_networkPicture ? Icon::networkPicture : Icon::pictureIcon;
}

void ProductCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_networkPicture)
        m_networkPicture->setGeometry(pictureRect());
}

QRect ProductCard::pictureRect() const
{
    return {1, 1, width() - 2, cardPictureHeight};
}

void ProductCard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    const qreal dpr = devicePixelRatioF();
    const QFont nameFont = cardFont(14, QFont::Medium);
    const QFont stockFont = cardFont(12, QFont::Normal);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics stockMetrics(stockFont);
    const int inner = width() - 2 * cardInset;
    const QColor priceColour = m_priceGreen ? roles.success : roles.text;

    if (m_picture) {
        if (!m_networkPicture) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pos_view::neutralFill());
            painter.drawRoundedRect(QRectF(pictureRect()), 5, 5);
            drawIcon(painter, cardPictureIcon,
                     QRectF(QPointF(pictureRect().center()) - QPointF(20, 20), QSizeF(40, 40)),
                     roles.muted, dpr);
        }
        painter.setFont(nameFont);
        painter.setPen(roles.text);
        const QRect nameBox(cardInset, cardPictureHeight + 7, inner, 2 * nameMetrics.lineSpacing());
        painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_name);
        const QRect row(cardInset, height() - 8 - stockMetrics.height(), inner,
                        stockMetrics.height());
        painter.setFont(stockFont);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, m_stock);
        painter.setFont(cardFont(13, QFont::DemiBold));
        painter.setPen(priceColour);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, m_price);
        return;
    }
    // The text design, centred: 20 of space, the icon, 40 of space, the name, a divider, 5 of
    // space and the row of the stock and the price.
    const int nameHeight = std::min(
        2 * nameMetrics.lineSpacing(),
        nameMetrics.boundingRect(QRect(0, 0, inner, 1000), Qt::TextWordWrap, m_name).height());
    const int content = 20 + 36 + 40 + nameHeight + 1 + 5 + 20;
    int y = std::max(0, (height() - content) / 2) + 20;
    drawIcon(painter, cardProductIcon, QRectF((width() - 36) / 2.0, y, 36, 36), roles.muted, dpr);
    y += 36 + 40;
    painter.setFont(nameFont);
    painter.setPen(roles.text);
    painter.drawText(QRect(cardInset, y, inner, nameHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_name);
    y += nameHeight;
    painter.fillRect(QRect(cardInset, y, inner, 1), roles.hairline);
    y += 1 + 5;
    drawIcon(painter, cardStockIcon, QRectF(cardInset, y, 20, 20), roles.muted, dpr);
    painter.setFont(stockFont);
    painter.drawText(QRect(cardInset + 25, y, inner - 25, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     m_stock);
    painter.setFont(cardFont(14, QFont::DemiBold));
    painter.setPen(priceColour);
    painter.drawText(QRect(cardInset, y, inner, 20), Qt::AlignRight | Qt::AlignVCenter, m_price);
}

QString ProductCard::nameText() const
{
    return m_name;
}

QString ProductCard::priceText() const
{
    return m_price;
}

QString ProductCard::stockText() const
{
    return m_stock;
}

QStringList ProductCard::badgeTexts() const
{
    return m_badges;
}
