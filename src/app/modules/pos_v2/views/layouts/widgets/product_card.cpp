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
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const QString cardPictureIcon = u":/assets/icons/image.svg"_s;
const QString cardProductIcon = u":/assets/icons/products.svg"_s;
const QString cardStockIcon = u":/assets/icons/stock.svg"_s;

// A badge: square on the left, where it meets the card's edge, rounded on the right.
class BadgeTag : public QWidget
{
public:
    explicit BadgeTag(CustomText *text)
    {
        ui::setLayout(this, ui::row({text}), QMargins(5, 2, 5, 2));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The two pieces overlap: the overlap is filled, not cut out.
        shape.setFillRule(Qt::WindingFill);
        const QRectF r(rect());
        shape.addRoundedRect(r, 4, 4);
        shape.addRect(r.adjusted(0, 0, -r.width() / 2, 0));
        painter.fillPath(shape.simplified(), ThemeHelper::roles().success);
    }
};

} // namespace

QWidget *productBadges(const QList<QString> &badges, QList<CustomText *> *texts)
{
    auto *column = ui::column({}, ui::space::tight);
    for (const QString &badge : badges) {
        CustomText::Style look = CustomText::style(12, 600, Qt::AlignLeft, 1);
        look.color = ThemeHelper::roles().onPrimary;
        auto *text = new CustomText(badge, look);
        text->setObjectName(u"badge"_s);
        if (texts)
            texts->append(text);
        ui::addItems(column, {ui::aligned(new BadgeTag(text), Qt::AlignLeft)});
    }
    auto *stack = ui::widget(column);
    stack->setObjectName(u"badges"_s);
    stack->setAttribute(Qt::WA_TransparentForMouseEvents);
    return stack;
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
    return price ? pos_view::currencySymbol() + u" "_s + formatting::twoDecimals(*price) : QString();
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
        QWidget *picture = pos_view::pictureBox(m_product.images.value(0), cardPictureIcon, 124,
                                                40, 40);
        picture->setFixedHeight(124);
        auto *pictureArea = new QFrame(this);
        setSurface(pictureArea, 3, 5);
        ui::setLayout(pictureArea, ui::column({picture}));
        ui::setLayout(this,
                      ui::column({pictureArea,
                                  ui::Item(ui::widget(ui::column(
                                               {m_name, ui::stretch(),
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
    QWidget *badges = productBadges(m_product.badges, &m_badges);
    badges->setParent(this);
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
    QStringList texts;
    for (const CustomText *badge : m_badges)
        texts.append(badge->text());
    return texts;
}
