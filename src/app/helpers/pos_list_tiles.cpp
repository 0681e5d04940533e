#include "app/helpers/pos_list_tiles.h"

#include "app/session/session_state.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

const QString tileProductIcon = u":/assets/icons/products.svg"_s;
const QString tileBrokenImageIcon = u":/assets/icons/broken_image.svg"_s;

// The picture is a share of the screen's height, as the grid lays its cards out by it.
int tilePictureHeight(const QWidget *widget)
{
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? std::max(32, int(screen->availableGeometry().height() * 0.055)) : 48;
}

const ProductVariationModel *tileFirstBatch(const ProductModel &product)
{
    if (!product.variationLines || product.variationLines->isEmpty())
        return nullptr;
    return &product.variationLines->first();
}

} // namespace

bool isPOSProductImageEnabled()
{
    const SessionState *session = SessionState::instance();
    return session && session->userSettings().posSettings.isProductImageEnabled;
}

QString ProductListItemTile::priceFor(const ProductModel &product)
{
    const ProductVariationModel *batch = tileFirstBatch(product);
    if (!batch)
        return {};
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    const bool mrpFirst = session && session->businessSettings().posSettings.setMrpAsMainPrice;
    const std::optional<double> price = mrpFirst ? batch->mrpInc : batch->salePriceInc;
    return price ? symbol + formatting::amount(*price) : symbol;
}

QString ProductListItemTile::stockFor(const ProductModel &product)
{
    if (!product.isStockManaged)
        return {};
    // A stock-managed product the server sent without a count has none on hand.
    const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
    return formatting::plainNumber(product.inStock.value_or(0)) + u' ' + unit;
}

ProductListItemTile::ProductListItemTile(ProductModel product, QWidget *parent)
    : QFrame(parent)
    , m_product(std::move(product))
{
    setThemeRole(this, u"card"_s);
    const bool showPicture = isPOSProductImageEnabled() && !m_product.images.isEmpty();
    if (showPicture) {
        m_picture = new NetworkImage(m_product.images.first(), tileBrokenImageIcon, this);
        // The area is as wide as the card and a few lines high: cropped to it, a square picture
        // would show only a band across its middle.
        m_picture->setFit(NetworkImage::Fit::contain);
        m_pictureArea = m_picture;
    } else {
        auto *icon = new SvgPicture(tileProductIcon, QSize(28, 28), this);
        icon->setTint([] { return ThemeHelper::roles().muted; });
        m_pictureArea = icon;
    }
    m_pictureArea->setFixedHeight(tilePictureHeight(this));
    if (m_picture)
        m_picture->setMinimumWidth(1);

    m_name = new CustomText(m_product.name.value_or(QString()),
                            CustomText::style(13, 600, Qt::AlignHCenter, 2), this);
    auto *column = ui::column(
        {m_picture ? ui::Item(m_pictureArea) : ui::aligned(m_pictureArea, Qt::AlignHCenter),
         m_name},
        ui::space::tight);
    if (tileFirstBatch(m_product)) {
        m_price = new CustomText(priceFor(m_product),
                                 CustomText::style(13, 500, Qt::AlignHCenter, 1), this);
        ui::addItems(column, {m_price});
    }
    CustomText::Style stockStyle = CustomText::style(12, 400, Qt::AlignHCenter, 2);
    m_stock = new CustomText(stockFor(m_product), stockStyle, this);
    ui::addItems(column, {m_stock, ui::stretch()});
    ui::setLayout(this, column, QMargins(8, 8, 8, 8));
}

QString ProductListItemTile::nameText() const
{
    return m_name->text();
}

QString ProductListItemTile::priceText() const
{
    return m_price ? m_price->text() : QString();
}

QString ProductListItemTile::stockText() const
{
    return m_stock->text();
}

void ProductListItemTile::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_pictureArea->setFixedHeight(tilePictureHeight(this));
}

namespace cart_line {

StepButtons stepButtons(QWidget *parent, std::function<void()> onDecrement,
                        std::function<void()> onIncrement)
{
    RoundedIconButton::Options minus;
    minus.icon = u":/assets/icons/minus.svg"_s;
    minus.iconColor = ThemeHelper::roles().onPrimary;
    minus.bgColor = ThemeHelper::roles().warning;
    minus.onTap = [onDecrement = std::move(onDecrement)] {
        if (onDecrement)
            onDecrement();
    };
    RoundedIconButton::Options plus = minus;
    plus.icon = u":/assets/icons/plus.svg"_s;
    plus.bgColor = ThemeHelper::roles().primary;
    plus.onTap = [onIncrement = std::move(onIncrement)] {
        if (onIncrement)
            onIncrement();
    };
    StepButtons buttons{new RoundedIconButton(minus, parent), new RoundedIconButton(plus, parent)};
    buttons.minus->setAccessibleName(u"Decrease"_s);
    buttons.plus->setAccessibleName(u"Increase"_s);
    return buttons;
}

QLineEdit *quantityField(const QString &quantity, int width, QWidget *parent)
{
    auto *field = new QLineEdit(quantity, parent);
    // The box is only a figure wide: the form field's padding would leave a two-decimal
    // quantity cut ("4.0" and half a digit).
    setThemeRole(field, u"formField"_s, u"figure"_s);
    field->setFixedWidth(width);
    field->setAlignment(Qt::AlignCenter);
    field->setAccessibleName(u"Quantity"_s);
    return field;
}

} // namespace cart_line

CartListItemTile::CartListItemTile(Options options, Rx<QString> &quantity, QWidget *parent)
    : CartListItemTile(Parts{}, std::move(options), quantity(), parent)
{
    cart_line::bindQuantity(m_quantity, quantity, &RxBase::changed, m_options.onQuantityChanged);
}

CartListItemTile::CartListItemTile(Options options, TextField &quantity, QWidget *parent)
    : CartListItemTile(Parts{}, std::move(options), quantity(), parent)
{
    cart_line::bindQuantity(m_quantity, quantity, &FieldBase::valueChanged,
                            m_options.onQuantityChanged);
}

CartListItemTile::CartListItemTile(Options options, const QString &quantity, QWidget *parent)
    : CartListItemTile(Parts{}, std::move(options), quantity, parent)
{
    m_quantity->setReadOnly(true);
    m_quantity->setFocusPolicy(Qt::NoFocus);
}

CartListItemTile::CartListItemTile(Parts, Options options, const QString &quantity, QWidget *parent)
    : QFrame(parent)
    , m_options(std::move(options))
{
    auto *title =
        new CustomText(m_options.title, CustomText::style(13, 500, Qt::AlignLeft, 3), this);
    auto *subtitle = new CustomText(m_options.subtitle, CustomText::style(12, 400), this);

    const cart_line::StepButtons buttons =
        cart_line::stepButtons(this, m_options.onDecrement, m_options.onIncrement);
    m_minus = buttons.minus;
    m_plus = buttons.plus;
    m_quantity = cart_line::quantityField(quantity, 50, this);
    ui::setLayout(
        this,
        ui::row({ui::Item(ui::widget(ui::column({title, subtitle}, 2))).grow(1),
                 ui::aligned(m_minus, Qt::AlignVCenter), ui::aligned(m_quantity, Qt::AlignVCenter),
                 ui::aligned(m_plus, Qt::AlignVCenter)},
                ui::space::tight),
        QMargins(10, 8, 10, 8));
}

void CartListItemTile::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor line = ThemeHelper::roles().hairline;
    painter.fillRect(QRect(0, height() - 1, width(), 1), line);
    // Rows below the first share the line above them with the row before.
    if (hasTopLine())
        painter.fillRect(QRect(0, 0, width(), 1), line);
}

void CartListItemTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_options.onTap)
        m_options.onTap();
    QFrame::mouseReleaseEvent(event);
}
