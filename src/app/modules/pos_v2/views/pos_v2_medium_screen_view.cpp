#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"

#include "app/helpers/account_button.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/table_dropdown_search.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

IconButtonV2 *posBarButton(const QString &title, const QString &icon, const QColor &colour,
                           std::function<void()> onTap)
{
    IconButtonV2::Options options;
    options.title = title;
    options.icon = icon;
    options.titleColor = colour;
    options.iconColor = colour;
    options.borderColor = colour;
    options.onTap = std::move(onTap);
    auto *button = new IconButtonV2(options);
    button->setFixedHeight(35);
    return button;
}

QFrame *posPanel(QLayout *content)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, content, QMargins(10, 10, 10, 10));
    return frame;
}

} // namespace

PosV2MediumScreenView::PosV2MediumScreenView(PosV2Controller &controller, int gridColumnCount,
                                             QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_columns(gridColumnCount)
    , m_symbol(pos_view::currencySymbol())
{
    setObjectName(isLargeVariant() ? u"posV2LargeScreen"_s : u"posV2MediumScreen"_s);
    setTitleBarVisible(false);
    setHeader(topBar());

    QWidget *columns =
        ui::widget(ui::row({ui::Item(categoriesColumn()).grow(2), ui::Item(productColumn()).grow(6),
                            ui::Item(cartPanel()).grow(4)},
                           ui::space::normal),
                   QMargins(10, 10, 10, 10));
    m_body = columns;
    setBody(columns);
    // The top bar stays usable while a lookup or a save runs; only the body is covered.
    BusyOverlay::follow(columns, controller.isLoading);

    // Single keys of the whole screen, text fields included; a dialog over the screen is another
    // window's focus and keeps its own keys.
    auto *drawer = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    drawer->setContext(Qt::WidgetWithChildrenShortcut);
    connect(drawer, &QShortcut::activated, this, [this] {
        if (m_controller)
            pos_view::run(m_controller, m_controller->cashDrawerOpenHandler());
    });
    auto *cost = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    cost->setContext(Qt::WidgetWithChildrenShortcut);
    connect(cost, &QShortcut::activated, this, [this] {
        if (m_controller)
            m_controller->enablePurchaseCost();
    });

    connect(&controller, &PosV2Controller::focusRequested, this,
            [this](PosV2Controller::Focus focus) {
                if (focus == PosV2Controller::Focus::productDropDown)
                    m_search->lineEdit()->setFocus();
                else if (focus == PosV2Controller::Focus::sku)
                    m_sku->input()->setFocus();
            });
    setDefaultFocus(m_search->lineEdit());
}

QWidget *PosV2MediumScreenView::topBar()
{
    PosV2Controller &c = *m_controller;
    RoundedIconButton::Options backOptions;
    backOptions.bgColor = ThemeHelper::roles().subtle;
    backOptions.icon = u":/assets/icons/arrow_back.svg"_s;
    // The neutral fill is light in both modes: the arrow keeps the light mode's text colour.
    backOptions.iconColor = ThemeHelper::roles(false).text;
    backOptions.onTap = [this] { PosV2View::requestLeave(this); };
    auto *back = new RoundedIconButton(backOptions);
    back->setObjectName(u"posBack"_s);
    back->setAccessibleName(u"Back"_s);

    auto *logo = new QLabel;
    logo->setFixedSize(130, 50);
    logo->setAlignment(Qt::AlignCenter);
    const SessionState *session = SessionState::instance();
    const QImage image =
        SettingsHelper::getBusinessLogo(session ? session->settings().logoPath : std::nullopt);
    if (!image.isNull())
        logo->setPixmap(QPixmap::fromImage(
            image.scaled(130, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    m_search = new ProductDropDownSearch(PickerOptions{.hintText = u"Search Product"_s});
    m_search->setObjectName(u"posProductSearch"_s);
    // The search keeps the keyboard for the next product.
    m_search->setNextFocus(m_search->lineEdit());
    m_search->onSelected([this](const ProductModel &product) { chooseProduct(product, true); });
    connect(m_search, &SearchPickerBase::textEdited, this, [this](const QString &text) {
        if (m_controller)
            m_controller->productDropDownController.setValue(text);
    });
    connect(&c.productDropDownController, &FieldBase::valueChanged, m_search, [this] {
        if (m_controller && m_search->text() != m_controller->productDropDownController())
            m_search->setText(m_controller->productDropDownController());
    });

    CustomInputFormField::Options skuOptions;
    skuOptions.hintText = u"SKU"_s;
    skuOptions.maxLine = 1;
    skuOptions.required = false;
    skuOptions.textAlign = Qt::AlignLeft;
    skuOptions.onChanged = [this](const QString &text) {
        if (m_controller)
            m_controller->skuController.setValue(text);
    };
    // Layout 1 names no field after the SKU: Enter on an empty field does nothing and the field
    // keeps the keyboard for the next code.
    skuOptions.onEditingComplete = [](QWidget *, QWidget *) {};
    skuOptions.onFieldSubmitted = [this](const QString &text) {
        if (m_controller && !text.isEmpty())
            pos_view::run(m_controller, m_controller->searchProductWithSku(text));
    };
    m_sku = new CustomInputFormField(skuOptions);
    m_sku->setObjectName(u"posSku"_s);
    connect(&c.skuController, &FieldBase::valueChanged, m_sku, [this] {
        if (m_controller && m_sku->text() != m_controller->skuController())
            m_sku->setText(m_controller->skuController());
    });

    RoundedIconButton *scan = pos_view::scanButton(this, c);
    scan->setFixedSize(35, 35);

    m_close = posBarButton(u"Close"_s, u":/assets/icons/close.svg"_s, ThemeHelper::roles().warning,
                           [this] { closeDayRegister(); });
    m_close->setObjectName(u"posCloseRegister"_s);
    if (DayRegisterStore *store = DayRegisterStore::instance()) {
        const auto follow = [this, store] {
            m_close->setVisible(store->dayRegister().id.has_value() &&
                                !store->dayRegister().id->isEmpty());
        };
        connect(&store->dayRegister, &RxBase::changed, m_close, follow);
        follow();
    } else {
        m_close->hide();
    }
    auto *sales = posBarButton(u"Sales"_s, {}, ThemeHelper::roles().success,
                               [] { PageStack::push(routes::sales); });
    auto *drafts = posBarButton(u"Drafts"_s, {}, ThemeHelper::roles().primary,
                                [] { PageStack::push(routes::draftSales); });

    auto *bar = ui::widget(ui::row({back, logo, ui::Item(m_search).grow(2), ui::Item(m_sku).grow(1),
                                    scan, m_close, sales, drafts, new AccountButtonLarge},
                                   15),
                           QMargins(10, 7, 15, 7));
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(65);
    return bar;
}

QWidget *PosV2MediumScreenView::categoriesColumn()
{
    PosV2Controller &c = *m_controller;
    m_categories = new TileGrid;
    m_categories->setObjectName(u"posCategories"_s);
    m_categories->setSpacing(4);
    m_categories->setRowHeight([this](qsizetype row) {
        return m_controller && row == m_controller->selectedCategoryIndex() ? 55 : 45;
    });
    m_categories->setFactory([this](qsizetype index) -> QWidget * {
        if (!m_controller)
            return nullptr;
        const QList<CategoryModel> categories = m_controller->categories();
        if (index >= categories.size())
            return nullptr;
        const bool selected = index == m_controller->selectedCategoryIndex();
        IconButtonV2::Options options;
        options.title = categories.at(index).name.value_or(QString());
        options.size = 16;
        options.showBorder = false;
        options.bgColor = selected ? ThemeHelper::roles().primary : ThemeHelper::roles().raised;
        options.titleColor = selected ? ThemeHelper::roles().onPrimary
                                      : (ThemeHelper::isDark() ? ThemeHelper::roles().muted
                                                               : ThemeHelper::roles().text);
        QPointer<PosV2Controller> owner = m_controller;
        const int at = int(index);
        // The tap redraws this column, which can end this button and so this handler while the
        // handler starts: nothing of it is read once the load has begun.
        options.onTap = [owner, at] {
            if (PosV2Controller *controller = owner.data())
                pos_view::run(controller, controller->categoryApiHandler(at));
        };
        return new IconButtonV2(options);
    });
    const auto refill = [this] {
        if (m_controller)
            m_categories->setCount(m_controller->categories().size());
    };
    rx::observe(m_categories, {&c.selectedCategoryIndex, &c.productList}, refill);
    refill();
    return posPanel(ui::column({new CustomText(u"Categories"_s, CustomText::style(16, 600)),
                                ui::Item(m_categories).grow(1)},
                               ui::space::normal));
}

QWidget *PosV2MediumScreenView::productColumn()
{
    PosV2Controller &c = *m_controller;
    m_products = new TileGrid;
    m_products->setObjectName(u"posProductGrid"_s);
    m_products->setColumns(m_columns);
    m_products->setSpacing(10);
    m_products->follow<ProductModel>(
        c.productList,
        [](const ProductModel &product, qsizetype) -> QWidget * {
            auto *tile = new ProductListItemTile(product);
            tile->setCursor(Qt::PointingHandCursor);
            return tile;
        },
        TileGrid::Rebuild::onEveryChange);
    connect(m_products, &TileGrid::tileTapped, this, [this](QWidget *tile) {
        if (auto *product = qobject_cast<ProductListItemTile *>(tile))
            chooseProduct(product->product(), false);
    });
    m_states = pos_view::productStatePanel();
    m_productStack = new QStackedWidget;
    m_productStack->addWidget(m_products);
    m_productStack->addWidget(m_states);
    rx::observe(this, {&c.isCategoryLoading, &c.productList},
                &PosV2MediumScreenView::showProductState);
    showProductState();
    return ui::widget(ui::column({m_productStack}), QMargins(0, 10, 0, 10));
}

void PosV2MediumScreenView::showProductState()
{
    if (m_controller)
        pos_view::showProductState(*m_controller, m_productStack, m_products, m_states);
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
    m_customer->setText(c.customerNameController());
    m_customer->onSelected([this](const AccountModel &account) {
        if (m_controller)
            m_controller->handleCustomerSelecion(account);
    });
    connect(&c.customerNameController, &FieldBase::valueChanged, m_customer, [this] {
        if (m_controller && m_customer->text() != m_controller->customerNameController())
            m_customer->setText(m_controller->customerNameController());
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
        return V2cartListItemTile::heightFor(labels, m_largeTiles);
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
            options.largeScreen = m_largeTiles;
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
    return posPanel(ui::column({header, divider,
                                ui::row({ui::Item(ui::formRow(u"Customer"_s, m_customer)).grow(1),
                                         ui::Item(m_table).grow(1)}),
                                divider2, ui::Item(m_cart).grow(1), totalsBlock()},
                               ui::space::normal));
}

void PosV2MediumScreenView::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    // The screen is built before it has a window, so the window's class is only known from the
    // first resize on; the variant stays the same across the 1950 limit, the cart's look not.
    const bool large = ResponsiveWidget::isLargeScreen(this);
    if (large == m_largeTiles)
        return;
    m_largeTiles = large;
    if (m_cart)
        m_cart->setCount(m_cart->count());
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
            pos_view::run(m_controller, m_controller->saveStep1Handler());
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

void PosV2MediumScreenView::chooseProduct(const ProductModel &product, bool clearSearch)
{
    if (!m_controller)
        return;
    m_controller->selectProductHandler(product, clearSearch);
    if (m_controller->cartLines.size() > 5)
        m_cart->scrollToEnd();
}

// The register closes with the screen, so a filled bill is asked about first, as any other way
// of leaving it is.
void PosV2MediumScreenView::closeDayRegister()
{
    PosV2View::requestLeave(this, [] { showCloseDayRegisterDialog(); });
}
