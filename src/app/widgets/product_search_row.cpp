#include "app/widgets/product_search_row.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

CustomText *rowText(const QString &text, int size = 12, int weight = 400)
{
    return new CustomText(text, CustomText::style(size, weight));
}

RoundedIconButton *stepButton(const QString &icon, const QString &name,
                              const std::function<void()> &tap)
{
    RoundedIconButton::Options o;
    o.icon = icon;
    o.iconColor = ThemeHelper::roles().onPrimary;
    o.bgColor = ThemeHelper::roles().primary;
    o.onTap = [tap] {
        if (tap)
            tap();
    };
    auto *button = new RoundedIconButton(o);
    button->setAccessibleName(name);
    return button;
}

} // namespace

int productSearchRowHeight(bool detailsOpen)
{
    return detailsOpen ? 150 : 112;
}

QWidget *productSearchRowAction(const ProductSearchRowOptions &o)
{
    if (!o.stepper) {
        IconButtonV2::Options add;
        add.title = u"Add"_s;
        add.icon = u":/assets/icons/plus.svg"_s;
        const ThemeRoles roles = ThemeHelper::roles();
        if (o.filledAdd) {
            add.bgColor = roles.primary;
            add.titleColor = roles.onPrimary;
            add.iconColor = roles.onPrimary;
            add.borderColor = roles.primary;
        } else {
            const QColor colour = ThemeHelper::isDark() ? roles.onPrimary : roles.primary;
            add.titleColor = colour;
            add.iconColor = colour;
            add.borderColor = colour;
        }
        add.onTap = o.onAdd;
        auto *button = new IconButtonV2(add);
        button->setObjectName(u"rowAdd"_s);
        return button;
    }
    RoundedIconButton *minus = stepButton(u":/assets/icons/minus.svg"_s, u"Decrease"_s, o.onMinus);
    minus->setObjectName(u"rowMinus"_s);
    RoundedIconButton *plus = stepButton(u":/assets/icons/plus.svg"_s, u"Increase"_s, o.onPlus);
    plus->setObjectName(u"rowPlus"_s);
    auto *quantity = new QLineEdit(o.quantity);
    quantity->setObjectName(u"rowQuantity"_s);
    quantity->setAccessibleName(u"Quantity"_s);
    quantity->setFrame(false);
    quantity->setAlignment(Qt::AlignCenter);
    quantity->setFixedSize(40, 30);
    // A quantity wider than the field ("2.000") shows its leading digits, not its last decimals.
    quantity->setCursorPosition(0);
    if (o.onQuantityTyped)
        QObject::connect(quantity, &QLineEdit::textEdited, quantity, o.onQuantityTyped);
    return ui::widget(ui::row({minus, quantity, plus}, 0));
}

QWidget *productSearchRow(const ProductSearchRowOptions &o)
{
    CustomText::Style titleStyle = CustomText::style(14, 600, Qt::AlignLeft, 2);
    if (o.inCart)
        titleStyle.color = ThemeHelper::roles().primary;
    auto *title = new CustomText(o.title, titleStyle);
    title->setObjectName(u"rowTitle"_s);
    QVBoxLayout *texts = ui::column({title, rowText(u"SKU : "_s + o.sku)}, 2);
    if (!o.unavailable.isEmpty()) {
        CustomText::Style warning = CustomText::style(12, 500);
        warning.color = ThemeHelper::roles().warning;
        auto *none = new CustomText(o.unavailable, warning);
        none->setObjectName(u"rowUnavailable"_s);
        ui::addItems(texts, {none});
    } else {
        IconButtonV2::Options price;
        price.title = o.price;
        price.icon = o.detailsOpen ? u":/assets/icons/chevron_down.svg"_s
                                   : u":/assets/icons/chevron_right.svg"_s;
        price.iconAtEnd = true;
        price.gap = 20;
        price.showBorder = false;
        price.horizontalPadding = 0;
        price.onTap = o.onToggleDetails;
        auto *priceButton = new IconButtonV2(price);
        priceButton->setObjectName(u"rowPrice"_s);
        auto *stock = rowText(u"Stock: "_s + o.stock);
        stock->setObjectName(u"rowStock"_s);
        ui::addItems(texts, {ui::aligned(priceButton, Qt::AlignLeft), stock});
        if (o.detailsOpen) {
            auto *pp = rowText(o.purchasePrice);
            pp->setObjectName(u"rowPurchasePrice"_s);
            auto *mrp = rowText(o.mrp);
            mrp->setObjectName(u"rowMrp"_s);
            ui::addItems(texts,
                         {ui::row({ui::widget(ui::column({rowText(u"PP"_s, 12, 600), pp}, 2)),
                                   ui::widget(ui::column({rowText(u"MRP"_s, 12, 600), mrp}, 2)),
                                   ui::stretch()})});
        }
    }

    QWidget *action = o.action ? o.action : productSearchRowAction(o);

    auto *card = new QFrame;
    setThemeRole(card, u"card"_s);
    ui::setLayout(card, ui::row({ui::Item(texts).grow(1), ui::aligned(action, Qt::AlignVCenter)}),
                  QMargins(12, 8, 12, 8));
    return card;
}

SearchSummaryBar::SearchSummaryBar(QWidget *parent)
    : QFrame(parent)
    , m_quantity(new CustomText(QString(), CustomText::style(14, 600)))
    , m_total(new CustomText(QString(), CustomText::style(14, 700)))
{
    setObjectName(u"searchSummary"_s);
    m_quantity->setObjectName(u"summaryQuantity"_s);
    m_total->setObjectName(u"summaryTotal"_s);
    IconButtonV2::Options arrowOptions;
    arrowOptions.icon = u":/assets/icons/chevron_right.svg"_s;
    arrowOptions.iconColor = ThemeHelper::roles().primary;
    arrowOptions.showBorder = false;
    arrowOptions.onTap = [this] { Q_EMIT tapped(); };
    auto *arrow = new IconButtonV2(arrowOptions);
    arrow->setObjectName(u"summaryForward"_s);
    ui::setLayout(
        this,
        ui::row({ui::aligned(m_quantity, Qt::AlignVCenter), ui::stretch(),
                 ui::aligned(m_total, Qt::AlignVCenter), ui::aligned(arrow, Qt::AlignVCenter)}),
        QMargins(15, 0, 10, 0));
    setThemeRole(this, u"gridFooter"_s);
    setFixedHeight(56);
    setCursor(Qt::PointingHandCursor);
}

void SearchSummaryBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT tapped();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
