#include "app/modules/cart/views/cart_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/cart/cart_pages.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/cart/views/discount_dialogue.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView itemIcon = u":/assets/svg/item_icon.svg";

CartTileOptions cardOptions(CartController &c, const sale_model::ItemLine &line, qsizetype index)
{
    CartTileOptions options;
    options.name = line.product ? line.product->name.value_or(QString()) : QString();
    const double price = line.variationId ? line.variationId->salePriceInc.value_or(0) : 0;
    // The batch's own sale price, as the catalogue has it, not the price the line sells at.
    options.price = entry_screen::currencySymbol() + u" "_s + formatting::plainNumber(price);
    QPointer<CartController> owner(&c);
    options.onIncrement = [owner, index] {
        if (owner)
            owner->increment(index);
    };
    options.onDecrement = [owner, index] {
        if (owner)
            owner->decrement(index);
    };
    return options;
}

CustomText *amountText(const QString &name, int size = 14)
{
    auto *text = new CustomText(QString(), CustomText::style(size, 600, Qt::AlignRight, 1));
    text->setObjectName(name);
    return text;
}

} // namespace

CartLineCard::CartLineCard(CartController &controller, const sale_model::ItemLine &line,
                           qsizetype index, QWidget *parent)
    : CartTileBase(cardOptions(controller, line, index),
                   controller.lineField(index, CartController::Field::quantity), 1, 14, parent)
{
    setObjectName(u"cartLineCard"_s);
    const QStringList images = line.product ? line.product->images : QStringList();
    m_picture =
        new NetworkImage(images.isEmpty() ? QString() : images.first(), itemIcon.toString(), this);
    m_picture->setObjectName(u"picture"_s);
    m_picture->setFit(NetworkImage::Fit::cover);
    m_picture->setFixedSize(80, 80);

    QPointer<CartController> owner(&controller);
    m_remove = RoundedIconButton::lineAction(
        u":/assets/icons/close.svg"_s, ThemeHelper::roles().danger, u"Remove"_s, [owner, index] {
            if (owner)
                owner->removeProduct(index);
        });
    m_remove->setObjectName(u"remove"_s);

    auto *details =
        ui::column({ui::row({ui::Item(nameLabel()).grow(1), ui::aligned(m_remove, Qt::AlignTop)},
                            ui::space::tight)},
                   2);
    CustomText::Style grey = CustomText::style(12, 400, Qt::AlignLeft, 1);
    grey.color = ThemeHelper::roles().muted;
    if (line.variationId) {
        for (const QString &value : variationValues(*line.variationId)) {
            auto *text = new CustomText(value, grey, this);
            text->setObjectName(u"variation"_s);
            m_variations.append(text);
            ui::addItems(details, {text});
        }
    }
    ui::addItems(details, {ui::stretch(), ui::row({ui::Item(priceLabel()).grow(1), stepper()})});
    ui::setLayout(this,
                  ui::row({ui::aligned(m_picture, Qt::AlignVCenter), ui::Item(details).grow(1)}),
                  QMargins(10, 10, 10, 10));
}

QStringList CartLineCard::variationValues(const ProductVariationModel &variation)
{
    QStringList values;
    for (const std::optional<product_variation_model::Variation> *entry :
         {&variation.variation1, &variation.variation2, &variation.variation3}) {
        if (*entry && (*entry)->id)
            values.append((*entry)->value.value_or(QString()));
    }
    return values;
}

QStringList CartLineCard::variationTexts() const
{
    QStringList texts;
    for (const CustomText *text : m_variations)
        texts.append(text->text());
    return texts;
}

void CartLineCard::paintEvent(QPaintEvent *event)
{
    paintCard();
    CartTileBase::paintEvent(event);
}

CartView::CartView(QWidget *parent)
    : ScreenBase(u"Cart"_s, parent)
    , m_controller(controller<CartController>())
{
    setObjectName(u"cartView"_s);
    CartController *c = m_controller;
    IconButtonV2::Options scan;
    scan.icon = u":/assets/icons/qr.svg"_s;
    scan.iconsize = 20;
    scan.showBorder = false;
    scan.onTap = [] { PageStack::push(cart_pages::scan); };
    auto *scanButton = new IconButtonV2(scan);
    scanButton->setObjectName(u"cartScan"_s);
    scanButton->setToolTip(u"Scan Barcode"_s);
    scanButton->setAccessibleName(u"Scan Barcode"_s);
    m_scan = scanButton;
    addTrailing(m_scan);

    m_lines = new TileGrid;
    m_lines->setObjectName(u"cartLines"_s);
    m_lines->setColumns(1);
    m_lines->setSpacing(8);
    m_lines->setRowHeight([](qsizetype) { return CartLineCard::height; });
    QPointer<CartController> owner(c);
    m_lines->follow<sale_model::ItemLine>(
        c->cartLines,
        [owner](const sale_model::ItemLine &line, qsizetype index) -> QWidget * {
            return owner ? new CartLineCard(*owner, line, index) : nullptr;
        },
        TileGrid::Rebuild::onShrink);
    setBody(ui::widget(ui::column({ui::Item(m_lines).grow(1)}, 0), QMargins(10, 10, 10, 0)));

    m_subTotal = amountText(u"cartSubTotal"_s);
    CustomText::Style badgeLook = CustomText::style(13, 600, Qt::AlignCenter, 1);
    badgeLook.color = ThemeHelper::roles().onPrimary;
    m_badge = new CustomText(QString(), badgeLook);
    m_badge->setObjectName(u"cartDiscountBadge"_s);
    QWidget *badge = ui::roundedFill([] { return ThemeHelper::roles().primary; }, 6);
    ui::setLayout(badge, ui::row({m_badge}), QMargins(10, 3, 10, 3));
    m_discountRow = new TapArea;
    m_discountRow->setObjectName(u"cartDiscountRow"_s);
    m_discountRow->setFocusPolicy(Qt::StrongFocus);
    ui::setLayout(
        m_discountRow,
        ui::row(
            {ui::Item(new CustomText(u"Discount Amount :"_s, CustomText::style(14, 500))).grow(1),
             badge}),
        QMargins());
    connect(m_discountRow, &TapArea::tapped, this, [this] {
        if (m_controller)
            cart::showDiscountDialogue(*m_controller, this);
    });
    m_total = amountText(u"cartTotal"_s, 16);
    m_continue = pos_view::continueButton([owner] {
        if (owner)
            owner->showCustomerDialog();
    });
    m_continue->setObjectName(u"cartContinue"_s);
    m_continue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *totals = new QFrame;
    totals->setObjectName(u"cartTotals"_s);
    setSurface(totals, 2);
    ui::setLayout(
        totals,
        ui::column(
            {ui::row(
                 {ui::Item(new CustomText(u"Sub Total :"_s, CustomText::style(14, 500))).grow(1),
                  m_subTotal}),
             m_discountRow, ui::divider(),
             ui::row(
                 {ui::Item(new CustomText(u"Total Amount :"_s, CustomText::style(16, 600))).grow(1),
                  m_total}),
             m_continue},
            ui::space::normal),
        QMargins(16, 12, 16, 16));
    setFooter(totals);

    bindBusy(c->isLoading);
    connect(&c->amountsChanged, &RxBase::changed, this, &CartView::showTotals);
    connect(&c->cartLines, &RxBase::changed, this, &CartView::showTotals);
    connect(&c->cartLines, &RxBase::changed, this, &CartView::showState);
    showTotals();
    showState();
}

void CartView::showTotals()
{
    if (!m_controller)
        return;
    const int places = m_controller->decimalPlaces;
    const double discount = m_controller->totalDiscount();
    m_subTotal->setText(formatting::amount(m_controller->subTotal(), places));
    m_badge->setText(discount == 0 ? u"Apply"_s : formatting::amount(discount, places));
    m_total->setText(entry_screen::currencySymbol() +
                     formatting::amount(m_controller->grandTotal(), places));
}

void CartView::showState()
{
    if (m_controller && m_controller->cartLines.isEmpty())
        showEmpty();
    else
        showContent();
}
