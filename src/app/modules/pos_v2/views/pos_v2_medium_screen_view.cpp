#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"

#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/table_dropdown_search.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_product_grid.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

PosV2MediumScreenView::PosV2MediumScreenView(PosV2Controller &controller, int gridColumnCount,
                                             QWidget *parent)
    : PosLargeScreenFrame(controller, gridColumnCount, parent)
{
    setObjectName(isLargeVariant() ? u"posV2LargeScreen"_s : u"posV2MediumScreen"_s);
    setColumns({{categoriesColumn(), 2}, {productColumn(), 6}, {cartPanel(), 4}});
    setCartList(m_cart);
}

QWidget *PosV2MediumScreenView::productColumn()
{
    PosProductGrid::Options options;
    options.columns = gridColumnCount();
    options.card = [](const ProductModel &product) { return new ProductListItemTile(product); };
    options.onChosen = [this](const ProductModel &product) { chooseProduct(product, false); };
    setProducts(new PosProductGrid(*m_controller, std::move(options)));
    return ui::widget(ui::column({products()}), QMargins(0, 10, 0, 10));
}

QWidget *PosV2MediumScreenView::cartPanel()
{
    PosV2Controller &c = *m_controller;
    m_itemsTitle = new CustomText(QString(), CustomText::style(16, 600));
    m_itemsTitle->setObjectName(u"itemsTitle"_s);
    CustomText::Style captionStyle = CustomText::style(12, 400);
    captionStyle.color = ThemeHelper::roles().muted;
    auto *caption = new CustomText(u"Check Out"_s, captionStyle);
    RoundedIconButton::Options resetOptions;
    resetOptions.bgColor = ThemeHelper::roles().subtle;
    resetOptions.icon = u":/assets/icons/close.svg"_s;
    resetOptions.iconColor = ThemeHelper::roles().warning;
    resetOptions.onTap = [this] {
        if (m_controller)
            m_controller->resetHandler();
    };
    auto *reset = new RoundedIconButton(resetOptions);
    reset->setObjectName(u"posReset"_s);
    reset->setAccessibleName(u"Reset"_s);
    auto *orderMode = new CustomToggleButton(u"Order Mode"_s, c.isOrderMode(), [this](bool on) {
        if (m_controller)
            m_controller->isOrderMode.set(on);
    });
    orderMode->setObjectName(u"posOrderMode"_s);

    m_customer = new CustomerDropDownSearch({u"sundry-debtors"_s, u"sundry-creditors"_s});
    m_customer->setObjectName(u"posCustomer"_s);
    m_customer->setText(c.contact.customerNameController());
    m_customer->onSelected([this](const AccountModel &account) {
        if (m_controller)
            m_controller->handleCustomerSelecion(account);
    });
    connect(&c.contact.customerNameController, &FieldBase::valueChanged, m_customer, [this] {
        if (m_controller && m_customer->text() != m_controller->contact.customerNameController())
            m_customer->setText(m_controller->contact.customerNameController());
    });
    auto *table = new TableDropDownSearch(PickerOptions{.readOnly = c.isEditOrder()});
    table->setObjectName(u"posTable"_s);
    table->setText(c.tableNamesController());
    m_table = ui::formRow(u"Table"_s, table);
    m_table->setVisible(c.isOrderMode());

    m_cart = new TileGrid;
    m_cart->setObjectName(u"posCart"_s);
    m_cart->setRowHeight([this](qsizetype row) {
        const qsizetype labels =
            m_controller && row < m_controller->cartLines.size()
                ? pos_view::variationLabels(m_controller->cartLines.at(row)).size()
                : 0;
        return V2cartListItemTile::heightFor(labels, largeTiles());
    });
    m_cart->follow<sale_model::ItemLine>(
        c.cartLines,
        [this](const sale_model::ItemLine &line, qsizetype index) -> QWidget * {
            PosV2Controller *owner = m_controller;
            const std::optional<pos_view::LineInputs> inputs = pos_view::lineInputs(owner, index);
            if (!inputs)
                return nullptr;
            TextField *price = inputs->price;
            QPointer<PosV2Controller> guard = owner;
            V2cartListItemTile::Options options;
            options.name = line.product ? line.product->name.value_or(QString()) : QString();
            options.price = m_symbol + price->value();
            options.cost = m_symbol + formatting::amount(pos_view::purchaseCost(line));
            options.showCost = owner->showPurchaseCost();
            options.variationLabels = pos_view::variationLabels(line);
            options.largeScreen = largeTiles();
            pos_view::setLineActions(options, pos_view::lineActions(this, owner, index, false));
            auto *tile = new V2cartListItemTile(options, *inputs->quantity);
            const QString symbol = m_symbol;
            connect(price, &FieldBase::valueChanged, tile,
                    [tile, price, symbol] { tile->setPrice(symbol + price->value()); });
            connect(&owner->showPurchaseCost, &RxBase::changed, tile,
                    [tile, guard] { tile->setShowCost(guard && guard->showPurchaseCost()); });
            return tile;
        },
        TileGrid::Rebuild::onCountChange);

    const auto followMode = [this] {
        if (!m_controller)
            return;
        m_itemsTitle->setText(m_controller->isOrderMode() ? u"Order Items"_s : u"Invoice Items"_s);
        m_table->setVisible(m_controller->isOrderMode());
    };
    rx::observe(this, {&c.isOrderMode}, followMode);
    followMode();

    auto *header = ui::row({ui::Item(ui::widget(ui::column({m_itemsTitle, caption}, 2))),
                            ui::aligned(reset, Qt::AlignVCenter), ui::stretch(),
                            ui::aligned(orderMode, Qt::AlignVCenter)});
    auto *divider = new QFrame;
    setThemeRole(divider, u"divider"_s);
    auto *divider2 = new QFrame;
    setThemeRole(divider2, u"divider"_s);
    return pos_view::posPanel(
        ui::column({header, divider,
                    ui::row({ui::Item(ui::formRow(u"Customer"_s, m_customer)).grow(1),
                             ui::Item(m_table).grow(1)}),
                    divider2, ui::Item(m_cart).grow(1), totalsBlock()},
                   ui::space::normal));
}

QWidget *PosV2MediumScreenView::totalsBlock()
{
    PosV2Controller &c = *m_controller;
    IconButtonV2::Options discountOptions;
    discountOptions.titleColor = ThemeHelper::roles().success;
    discountOptions.iconColor = ThemeHelper::roles().success;
    discountOptions.borderColor = ThemeHelper::roles().success;
    discountOptions.onTap = [this] {
        if (m_controller)
            pos_view::openDiscountDialog(this, *m_controller);
    };
    m_discount = new IconButtonV2(discountOptions);
    m_discount->setObjectName(u"posDiscount"_s);
    m_total = new CustomText(QString(), CustomText::style(isLargeVariant() ? 22 : 18, 700));
    m_total->setObjectName(u"totalAmount"_s);

    auto *totalLabel =
        new CustomText(u"Total:"_s, CustomText::style(isLargeVariant() ? 22 : 16, 600));
    QWidget *totals = nullptr;
    if (isLargeVariant()) {
        totals = ui::widget(
            ui::column({ui::row({new CustomText(u"Discount:"_s, CustomText::style(14, 500)),
                                 ui::stretch(), m_discount}),
                        ui::row({totalLabel, ui::stretch(), m_total})}));
    } else {
        totals = ui::widget(ui::row({totalLabel, m_total, ui::stretch(), m_discount}));
    }
    const auto show = [this] {
        if (!m_controller)
            return;
        m_total->setText(m_symbol + formatting::amount(m_controller->grandTotal()));
        m_discount->setTitle(formatting::amount(m_controller->totalDiscount()));
    };
    rx::observe(this, {&c.cartRefresh, &c.viewRefresh, &c.paymentLines, &c.cartLines}, show);
    show();

    IconButtonV2::Options orderOptions;
    orderOptions.titleColor = ThemeHelper::roles().primary;
    orderOptions.radius = 0;
    orderOptions.onTap = [this] {
        if (m_controller)
            pos_view::saveOrderButton(*m_controller);
    };
    m_orderButton = new IconButtonV2(orderOptions);
    m_orderButton->setObjectName(u"posOrderButton"_s);
    IconButtonV2::Options saveOptions;
    saveOptions.title = u"Save Bill"_s;
    saveOptions.titleColor = ThemeHelper::roles().onPrimary;
    saveOptions.bgColor = ThemeHelper::roles().primary;
    saveOptions.radius = 0;
    saveOptions.onTap = [this] {
        if (m_controller)
            startTask(m_controller->saveStep1Handler());
    };
    m_saveBill = new IconButtonV2(saveOptions);
    m_saveBill->setObjectName(u"posSaveBill"_s);
    for (IconButtonV2 *button : {m_orderButton, m_saveBill}) {
        button->setMinimumHeight(40);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    const auto followOrder = [this] {
        if (!m_controller)
            return;
        m_orderButton->setVisible(m_controller->isOrderMode());
        m_orderButton->setTitle(m_controller->isEditOrder() ? u"Update Order"_s : u"Save Order"_s);
    };
    rx::observe(this, {&c.isOrderMode, &c.isEditOrder}, followOrder);
    followOrder();

    auto *divider = new QFrame;
    setThemeRole(divider, u"divider"_s);
    return ui::widget(
        ui::column({divider, totals, ui::gap(ui::space::normal),
                    ui::row({ui::Item(m_orderButton).grow(1), ui::Item(m_saveBill).grow(1)}, 0)}));
}
