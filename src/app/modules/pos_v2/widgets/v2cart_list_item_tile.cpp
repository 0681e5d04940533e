#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"

#include "app/core/form_field.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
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
    : QFrame(parent)
    , m_options(std::move(options))
{
    setObjectName(u"v2CartTile"_s);
    const bool large = m_options.largeScreen;
    auto *name = new CustomText(m_options.name, CustomText::style(14, 600, Qt::AlignLeft, 3), this);
    name->setObjectName(u"name"_s);
    QVBoxLayout *texts = ui::column({name}, 2);
    for (const QString &label : std::as_const(m_options.variationLabels)) {
        auto *text = new CustomText(label, CustomText::style(12, 400), this);
        m_labels.append(text);
        ui::addItems(texts, {text});
    }
    m_price = new CustomText(m_options.price, CustomText::style(large ? 16 : 13, 600), this);
    m_price->setObjectName(u"price"_s);
    CustomText::Style costStyle = CustomText::style(12, 400);
    costStyle.color = ThemeHelper::roles().muted;
    m_cost = new CustomText(u"Cost: "_s + m_options.cost, costStyle, this);
    m_cost->setObjectName(u"cost"_s);
    m_cost->setVisible(m_options.showCost);

    RoundedIconButton::Options minus;
    minus.icon = u":/assets/icons/minus.svg"_s;
    minus.iconColor = ThemeHelper::roles().onPrimary;
    minus.bgColor = ThemeHelper::roles().warning;
    minus.onTap = [this] {
        if (m_options.onDecrement)
            m_options.onDecrement();
    };
    m_minus = new RoundedIconButton(minus, this);
    m_minus->setAccessibleName(u"Decrease"_s);
    RoundedIconButton::Options plus = minus;
    plus.icon = u":/assets/icons/plus.svg"_s;
    plus.bgColor = ThemeHelper::roles().primary;
    plus.onTap = [this] {
        if (m_options.onIncrement)
            m_options.onIncrement();
    };
    m_plus = new RoundedIconButton(plus, this);
    m_plus->setAccessibleName(u"Increase"_s);

    m_quantity = new QLineEdit(quantity(), this);
    setThemeRole(m_quantity, u"formField"_s);
    m_quantity->setFixedWidth(56);
    m_quantity->setAlignment(Qt::AlignCenter);
    m_quantity->setAccessibleName(u"Quantity"_s);
    connect(m_quantity, &QLineEdit::textEdited, this, [this, &quantity](const QString &text) {
        quantity = text;
        if (m_options.onQuantityChanged)
            m_options.onQuantityChanged();
    });
    connect(&quantity, &FieldBase::valueChanged, this, [this, &quantity] {
        if (m_quantity->text() != quantity())
            m_quantity->setText(quantity());
    });

    QHBoxLayout *bottom =
        ui::row({ui::Item(ui::widget(ui::column({m_price, m_cost}, 2))).grow(1),
                 ui::aligned(m_minus, Qt::AlignVCenter), ui::aligned(m_quantity, Qt::AlignVCenter),
                 ui::aligned(m_plus, Qt::AlignVCenter)},
                ui::space::tight);
    ui::addItems(texts, {bottom});
    const int vertical = large ? 12 : 8;
    if (large) {
        auto *icon = new SvgPicture(u":/assets/icons/products.svg"_s, QSize(28, 28), this);
        ui::setLayout(this, ui::row({ui::aligned(icon, Qt::AlignTop), ui::Item(texts).grow(1)}),
                      QMargins(10, vertical, 10, vertical));
    } else {
        ui::setLayout(this, texts, QMargins(10, vertical, 10, vertical));
    }
}

void V2cartListItemTile::setPrice(const QString &price)
{
    m_price->setText(price);
}

void V2cartListItemTile::setShowCost(bool show)
{
    m_cost->setVisible(show);
}

QString V2cartListItemTile::priceText() const
{
    return m_price->text();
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

void V2cartListItemTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_options.onTap)
        m_options.onTap();
    QFrame::mouseReleaseEvent(event);
}

void V2cartListItemTile::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::roles().hairline);
}
