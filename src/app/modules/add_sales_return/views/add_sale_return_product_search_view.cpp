#include "app/modules/add_sales_return/views/add_sale_return_product_search_view.h"

#include "app/core/container.h"
#include "app/helpers/layout_support.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/product_search_row.h"
#include "app/widgets/tile_grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QStackedWidget>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

RoundedIconButton *roundButton(const QString &icon, const QString &name, std::function<void()> tap,
                               bool filled = false)
{
    RoundedIconButton::Options o;
    o.icon = icon;
    o.bgColor = filled ? ThemeHelper::roles().primary : ThemeHelper::roles().subtle;
    // The neutral fill is light in both modes, so the icons on it keep the light mode's colour.
    o.iconColor = filled ? ThemeHelper::roles().onPrimary : ThemeHelper::roles(false).text;
    o.onTap = std::move(tap);
    auto *button = new RoundedIconButton(o);
    button->setAccessibleName(name);
    return button;
}

} // namespace

void AddSaleReturnProductSearchView::provide()
{
    PageStack::provide(pageName, []() -> QWidget * {
        auto *controller = Container::find<AddSalesReturnController>();
        return controller ? new AddSaleReturnProductSearchView(*controller) : nullptr;
    });
}

bool AddSaleReturnProductSearchView::open()
{
    return PageStack::push(pageName);
}

AddSaleReturnProductSearchView::AddSaleReturnProductSearchView(AddSalesReturnController &controller,
                                                               QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addSaleReturnProductSearchView"_s);
    setTitleBarVisible(false);
    if (const SessionState *session = SessionState::instance())
        m_symbol = session->currency().symbol.value_or(QString());
    AddSalesReturnController *c = &controller;

    RoundedIconButton *back =
        roundButton(u":/assets/icons/arrow_back.svg"_s, u"Back"_s, [this] { leave(); });
    back->setObjectName(u"searchBack"_s);
    CustomInputFormFieldOptions searchOptions;
    searchOptions.maxLine = 1;
    searchOptions.showBorder = false;
    searchOptions.required = false;
    searchOptions.textAlign = Qt::AlignLeft;
    searchOptions.prefixIcon =
        QIcon(layout_support::icon(u"search"_s, ThemeHelper::roles().muted, 16));
    // Every change searches at once; only the latest search's reply is shown.
    searchOptions.onChanged = [this](const QString &text) {
        if (!m_controller)
            return;
        m_controller->searchController.setValue(text);
        QCoro::connect(m_controller->searchProductsHandler(text), this, [] {});
    };
    m_search = new CustomInputFormField(searchOptions);
    m_search->setObjectName(u"searchProductField"_s);
    m_search->setText(c->searchController());
    RoundedIconButton *clear = roundButton(u":/assets/icons/close.svg"_s, u"Clear"_s, [this] {
        if (!m_controller)
            return;
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        m_controller->searchController.setValue(QString());
        m_search->setText(QString());
        QCoro::connect(m_controller->searchProductsHandler(), this, [] {});
    });
    clear->setObjectName(u"searchClear"_s);
    RoundedIconButton *scan = roundButton(u":/assets/icons/qr.svg"_s, u"Scan"_s, [this] {
        QPointer self(this);
        QCoro::connect(scanBarcodeHelper(this), this, [self](const QString &code) {
            if (self && self->m_controller)
                QCoro::connect(self->m_controller->scanBarcodeSku(code), self.data(), [] {});
        });
    });
    scan->setObjectName(u"searchScan"_s);

    QList<DropDownItem> items{{u"all"_s, u"All"_s}};
    for (const CategoryModel &category : c->categories())
        items.append({category.id.value_or(QString()), category.name.value_or(QString())});
    m_category =
        new CustomDropDownListMobile(u"Category"_s, items, [this](const QString &id, QWidget *) {
            if (!m_controller)
                return;
            m_controller->categoryFilter.set(id);
            m_controller->searchController.setValue(QString());
            m_search->setText(QString());
            QCoro::connect(m_controller->searchProductsHandler({}, id), this, [] {});
        });
    m_category->setObjectName(u"searchCategory"_s);
    m_category->setValue(c->selectedCategory().id.value_or(QString()));

    IconButtonV2::Options createOptions;
    createOptions.title = u"Create New Item"_s;
    createOptions.icon = u":/assets/icons/plus.svg"_s;
    createOptions.radius = 15;
    createOptions.onTap = [] { PageStack::push(routes::addProduct); };
    auto *create = new IconButtonV2(createOptions);
    create->setObjectName(u"createNewItem"_s);

    auto *bar = ui::widget(ui::row({back, ui::Item(m_search).grow(1), clear, scan}),
                           QMargins(10, 12, 10, 11));
    setThemeRole(bar, u"appBar"_s);
    auto *filters = ui::widget(ui::row({ui::Item(m_category).grow(1), create}), {10, 0, 10, 0});
    filters->setFixedHeight(30 + 8);
    setHeader(ui::widget(ui::column({bar, filters, ui::divider()}, 4)));

    m_tiles = new TileGrid;
    m_tiles->setObjectName(u"searchProductTiles"_s);
    m_tiles->setFrameShape(QFrame::NoFrame);
    m_tiles->setSpacing(10);
    m_tiles->setRowHeight([this](qsizetype) {
        return productSearchRowHeight(m_controller && m_controller->isPriceDetailsOpen());
    });
    m_tiles->follow<ProductModel>(
        m_page, [this](const ProductModel &product, qsizetype) { return productTile(product); },
        TileGrid::Rebuild::onEveryChange);
    // Whether a product is in the cart, and the price details, show on every tile.
    rx::observe(this, {&c->products, &c->pageIndex, &c->pageLimit, &c->isPriceDetailsOpen},
                &AddSaleReturnProductSearchView::showPage);
    // A line added or removed changes the tiles (stepper or "Add"); a quantity changed shows in
    // its stepper, and the one being typed into keeps its keys.
    m_lineCount = c->itemLines.size();
    connect(&c->itemLines, &RxBase::changed, this, [this] {
        if (!m_controller)
            return;
        if (m_controller->itemLines.size() != m_lineCount) {
            m_lineCount = m_controller->itemLines.size();
            showPage();
            return;
        }
        for (auto *quantity : m_tiles->findChildren<QLineEdit *>(u"rowQuantity"_s)) {
            const qsizetype line = quantity->property("cartLine").toLongLong();
            if (!quantity->hasFocus() && line < m_controller->itemLines.size())
                quantity->setText(m_controller->itemLines.at(line).quantity);
        }
    });

    RoundedIconButton *previous =
        roundButton(u":/assets/icons/arrow_back.svg"_s, u"Previous page"_s, [this] {
            if (m_controller)
                m_controller->prevPageHandler();
        });
    RoundedIconButton *following =
        roundButton(u":/assets/icons/arrow_forward.svg"_s, u"Next page"_s, [this] {
            if (m_controller)
                m_controller->nextPageHandler();
        });
    m_pageNumber = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignCenter));
    m_pageNumber->setObjectName(u"pageNumber"_s);
    m_pager = ui::widget(ui::row({ui::stretch(), previous, m_pageNumber, following, ui::stretch()}),
                         {0, 6, 0, 6});
    m_pager->setObjectName(u"searchPager"_s);

    m_states = new GridStatePanel(GridStatePanel::LoadingLook::skeleton);
    m_states->setEmptyLook(u":/assets/svg/no_products_available.svg"_s, u"No Products Found"_s);
    m_loading = new GridStatePanel(GridStatePanel::LoadingLook::spinner);
    m_loading->showKind(GridStatePanel::Kind::loading);
    m_stack = new QStackedWidget;
    m_stack->addWidget(ui::widget(ui::column({ui::Item(m_tiles).grow(1), m_pager}, 0)));
    m_stack->addWidget(m_states);
    m_stack->addWidget(m_loading);
    rx::observe(this, {&c->isLoading, &c->products}, &AddSaleReturnProductSearchView::showState);

    auto *summary = new SearchSummaryBar;
    m_summary = summary;
    m_quantity = summary->quantity();
    m_total = summary->total();
    // The whole bar leads back to the return.
    connect(summary, &SearchSummaryBar::tapped, this, [this] { leave(); });
    rx::observe(this, {&c->itemLines, &c->totalsRefresh},
                &AddSaleReturnProductSearchView::showSummary);

    setBody(ui::widget(ui::column(
        {ui::Item(ui::widget(ui::column({m_stack}), ui::pagePadding(this))).grow(1), m_summary},
        0)));
    setBackHandler([this] { leave(); });
    setDefaultFocus(m_search->lineEdit());
    showPage();
    showState();
    showSummary();
}

QLineEdit *AddSaleReturnProductSearchView::searchEdit() const
{
    return m_search->lineEdit();
}

void AddSaleReturnProductSearchView::leave()
{
    if (m_controller) {
        m_controller->searchController.setValue(QString());
        m_controller->selectedCategory.set(CategoryModel{});
        m_controller->categoryFilter.set(u"all"_s);
        QCoro::connect(m_controller->searchProductsHandler(), m_controller.data(), [] {});
    }
    PageStack::back();
}

void AddSaleReturnProductSearchView::showPage()
{
    if (!m_controller)
        return;
    m_page.assign(m_controller->productsV2());
    m_pager->setVisible(m_controller->hasPages());
    m_pageNumber->setText(QString::number(m_controller->pageIndex() + 1));
}

void AddSaleReturnProductSearchView::showState()
{
    if (!m_controller)
        return;
    if (m_controller->isLoading()) {
        m_stack->setCurrentWidget(m_loading);
    } else if (m_controller->products.isEmpty()) {
        m_states->showKind(GridStatePanel::Kind::empty);
        m_stack->setCurrentWidget(m_states);
    } else {
        m_stack->setCurrentIndex(0);
    }
}

void AddSaleReturnProductSearchView::showSummary()
{
    if (!m_controller)
        return;
    m_summary->setVisible(!m_controller->itemLines.isEmpty());
    m_quantity->setText(formatting::plainNumber(m_controller->qtyTotal()) + u" Qty"_s);
    m_total->setText(m_symbol +
                     formatting::amount(m_controller->grandTotal(), m_controller->decimalPoints));
}

QCoro::Task<> AddSaleReturnProductSearchView::addProduct(ProductModel product)
{
    QPointer<AddSalesReturnController> c = m_controller;
    if (!c)
        co_return;
    const bool filled = co_await c->selectProductHandler(std::move(product));
    // Once the entry line holds the product and its batch it goes into the cart as it is.
    if (c && filled && c->subTotalAmountHandler(true))
        c->confirmAddProductHandler();
}

QWidget *AddSaleReturnProductSearchView::productTile(const ProductModel &product)
{
    AddSalesReturnController *c = m_controller;
    if (!c)
        return nullptr;
    qsizetype line = -1;
    for (qsizetype i = 0; i < c->itemLines.size(); ++i) {
        const std::optional<ProductModel> &inCart = c->itemLines.at(i).product;
        if (inCart && inCart->id == product.id) {
            line = i;
            break;
        }
    }
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    const ProductVariationModel first = batches.value(0);
    QPointer<AddSalesReturnController> owner = c;
    const bool open = c->isPriceDetailsOpen();

    ProductSearchRowOptions o;
    o.title = product.name.value_or(QString());
    o.inCart = line >= 0;
    o.sku = product.sku.value_or(QString());
    o.unavailable = batches.isEmpty() ? u"Out of Stock"_s : QString();
    o.price = m_symbol + u' ' + formatting::plainNumber(first.salePriceInc.value_or(0));
    o.stock = formatting::plainNumber(product.inStock.value_or(0));
    o.detailsOpen = open;
    // One flag opens or closes the details of every tile.
    o.onToggleDetails = [owner, open] {
        if (owner)
            owner->isPriceDetailsOpen.set(!open);
    };
    o.purchasePrice = formatting::plainNumber(first.purchasePriceExc.value_or(0));
    o.mrp = formatting::plainNumber(first.mrpInc.value_or(0));
    o.onAdd = [this, product, line] {
        if (line >= 0) {
            // A variable product in the cart is refused with the controller's message.
            if (m_controller)
                QCoro::connect(m_controller->selectProductHandler(product), this, [](bool) {});
            return;
        }
        QCoro::connect(addProduct(product), this, [] {});
    };
    o.stepper = line >= 0 && !product.isVariable;
    o.quantity = line >= 0 ? c->itemLines.at(line).quantity : QString();
    o.onMinus = [owner, line] {
        if (owner)
            owner->decrement(line);
    };
    o.onPlus = [owner, line] {
        if (owner)
            owner->increment(line);
    };
    // Typing changes the line's quantity as typed; its figures follow at the next step.
    o.onQuantityTyped = [owner, line](const QString &text) {
        if (owner)
            owner->setLineText(line, &ReturnLine::quantity, text);
    };
    QWidget *tile = productSearchRow(o);
    if (auto *quantity = tile->findChild<QLineEdit *>(u"rowQuantity"_s))
        quantity->setProperty("cartLine", line);
    return tile;
}
