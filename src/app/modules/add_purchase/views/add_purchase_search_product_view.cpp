#include "app/modules/add_purchase/views/add_purchase_search_product_view.h"

#include "app/core/container.h"
#include "app/helpers/layout_support.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/product_search_row.h"
#include "app/widgets/tile_grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int searchPauseMs = 300;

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

void AddPurchaseSearchProductView::provide()
{
    PageStack::provide(pageName, []() -> QWidget * {
        auto *controller = Container::find<AddPurchaseController>();
        return controller ? new AddPurchaseSearchProductView(*controller) : nullptr;
    });
}

bool AddPurchaseSearchProductView::open()
{
    return PageStack::push(pageName);
}

AddPurchaseSearchProductView::AddPurchaseSearchProductView(AddPurchaseController &controller,
                                                           QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addPurchaseSearchProductView"_s);
    setTitleBarVisible(false);
    if (const SessionState *session = SessionState::instance())
        m_symbol = session->currency().symbol.value_or(QString());
    AddPurchaseController *c = &controller;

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
    // The search waits for the typing to pause, so a word typed is one request; only the latest
    // search's reply is shown.
    m_searchPause = new QTimer(this);
    m_searchPause->setSingleShot(true);
    m_searchPause->setInterval(searchPauseMs);
    connect(m_searchPause, &QTimer::timeout, this, [this] {
        if (m_controller)
            QCoro::connect(m_controller->searchProductsHandler(m_controller->searchController()),
                           this, [] {});
    });
    searchOptions.onChanged = [this](const QString &text) {
        if (!m_controller)
            return;
        m_controller->searchController.setValue(text);
        m_searchPause->start();
    };
    m_search = new CustomInputFormField(searchOptions);
    m_search->setObjectName(u"searchProductField"_s);
    m_search->setText(c->searchController());
    RoundedIconButton *clear = roundButton(u":/assets/icons/close.svg"_s, u"Clear"_s, [this] {
        if (!m_controller)
            return;
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        m_searchPause->stop();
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
            m_controller->selectedCategoryId.set(id);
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
        return productSearchRowHeight(m_controller && m_controller->isProductTileExpanded());
    });
    m_tiles->follow<ProductModel>(
        m_page, [this](const ProductModel &product, qsizetype) { return productTile(product); },
        TileGrid::Rebuild::onEveryChange);
    // Whether a product is in the cart, and the price details, show on every tile.
    rx::observe(this, {&c->products, &c->pageIndex, &c->pageSize, &c->isProductTileExpanded},
                &AddPurchaseSearchProductView::showPage);
    // A line added or removed changes the cards (stepper or "Add"); a quantity changed shows in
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
    rx::observe(this, {&c->isLoading, &c->products}, &AddPurchaseSearchProductView::showState);

    auto *summary = new SearchSummaryBar;
    m_summary = summary;
    m_quantity = summary->quantity();
    m_total = summary->total();
    // The whole bar leads back to the purchase.
    connect(summary, &SearchSummaryBar::tapped, this, [this] { leave(); });
    rx::observe(this, {&c->itemLines, &c->totalsTrigger},
                &AddPurchaseSearchProductView::showSummary);

    setBody(ui::widget(ui::column(
        {ui::Item(ui::widget(ui::column({m_stack}), ui::pagePadding(this))).grow(1), m_summary},
        0)));
    setBackHandler([this] { leave(); });
    setDefaultFocus(m_search->lineEdit());
    showPage();
    showState();
    showSummary();
}

QLineEdit *AddPurchaseSearchProductView::searchEdit() const
{
    return m_search->lineEdit();
}

void AddPurchaseSearchProductView::leave()
{
    m_searchPause->stop();
    if (m_controller) {
        m_controller->searchController.setValue(QString());
        m_controller->selectedCategory.set(CategoryModel{});
        m_controller->selectedCategoryId.set(u"all"_s);
        QCoro::connect(m_controller->searchProductsHandler(), m_controller.data(), [] {});
    }
    PageStack::back();
}

void AddPurchaseSearchProductView::showPage()
{
    if (!m_controller)
        return;
    m_page.assign(m_controller->productsV2());
    m_pager->setVisible(m_controller->hasPages());
    m_pageNumber->setText(QString::number(m_controller->pageIndex() + 1));
}

void AddPurchaseSearchProductView::showState()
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

void AddPurchaseSearchProductView::showSummary()
{
    if (!m_controller)
        return;
    m_summary->setVisible(!m_controller->itemLines.isEmpty());
    m_quantity->setText(formatting::plainNumber(m_controller->qtyTotal()) + u" Qty"_s);
    m_total->setText(m_symbol +
                     formatting::amount(m_controller->grandTotal(), m_controller->decimalPoints));
}

QWidget *AddPurchaseSearchProductView::productTile(const ProductModel &product)
{
    AddPurchaseController *c = m_controller;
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
    QPointer<AddPurchaseController> owner = c;
    const bool open = c->isProductTileExpanded();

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
            owner->isProductTileExpanded.set(!open);
    };
    o.purchasePrice = formatting::plainNumber(first.purchasePriceExc.value_or(0));
    o.mrp = formatting::plainNumber(first.mrpInc.value_or(0));
    o.onAdd = [this, product, line] {
        if (!m_controller)
            return;
        if (line < 0) {
            getConfirmBottomSheet(product, -1);
            return;
        }
        // A variable product on the purchase: its line's batches are entered again.
        m_controller->subTotalAmountHandler(false, line);
        QCoro::connect(m_controller->confirmAddProductHandler(false, line), this, [](bool) {});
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
            owner->setLineText(false, line, &PurchaseLine::quantity, text);
    };
    QWidget *tile = productSearchRow(o);
    if (auto *quantity = tile->findChild<QLineEdit *>(u"rowQuantity"_s))
        quantity->setProperty("cartLine", line);
    return tile;
}

BottomSheetMobile *AddPurchaseSearchProductView::getConfirmBottomSheet(const ProductModel &product,
                                                                       qsizetype index)
{
    QPointer<AddPurchaseController> c = m_controller;
    if (!c || !c->selectProductHandler(product))
        return nullptr;
    const PurchaseLine &row = c->staticProductLine();
    // Each figure goes into the entry row as typed, and the row's other figures follow it.
    const auto field = [c](const QString &name, const QString &text, const QString &hint,
                           QString PurchaseLine::*member, bool readOnly = false) {
        CustomInputFormFieldOptions o;
        o.initialValue = text;
        o.hintText = hint;
        o.maxLine = 1;
        o.isStatic = readOnly;
        o.required = false;
        if (!readOnly) {
            o.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
            o.onChanged = [c, member](const QString &typed) {
                if (c)
                    c->setLineText(true, -1, member, typed);
            };
        }
        auto *input = new CustomInputFormField(o);
        input->setObjectName(name);
        if (readOnly)
            input->lineEdit()->setFocusPolicy(Qt::NoFocus);
        return input;
    };
    CustomInputFormField *quantity =
        field(u"sheetQty"_s, row.quantity, u"1"_s, &PurchaseLine::quantity);
    CustomInputFormField *cost =
        field(u"sheetCost"_s, row.unitCostBeforeTax, u"0"_s, &PurchaseLine::unitCostBeforeTax);
    CustomInputFormField *costInc =
        field(u"sheetCostInc"_s, row.unitCostIncTax, u"0"_s, &PurchaseLine::unitCostIncTax);
    CustomInputFormField *total =
        field(u"sheetLineTotal"_s, row.lineTotal, u"0"_s, &PurchaseLine::lineTotal, true);
    CustomInputFormField *mrp = field(u"sheetMrp"_s, row.unitMrp, u"0"_s, &PurchaseLine::unitMrp);
    CustomInputFormField *price =
        field(u"sheetPrice"_s, row.unitPrice, u"0"_s, &PurchaseLine::unitPrice);
    connect(&c->staticProductLine, &RxBase::changed, total, [c, total, cost, costInc] {
        if (!c)
            return;
        const PurchaseLine &now = c->staticProductLine();
        total->setText(now.lineTotal);
        for (auto [input, text] :
             {std::pair{cost, now.unitCostBeforeTax}, std::pair{costInc, now.unitCostIncTax}})
            if (!input->lineEdit()->hasFocus())
                input->setText(text);
    });
    CancelButtonOptions cancel;
    auto *cancelButton = new CancelButton(cancel);
    SaveButtonOptions confirm;
    confirm.title = u"Confirm"_s;
    auto *confirmButton = new SaveButton(confirm);
    confirmButton->setObjectName(u"sheetConfirm"_s);
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(
        this, {ui::formRow(add_purchase::qtyCaption.toString(), quantity),
               ui::formRow(add_purchase::costCaption.toString(), cost),
               ui::formRow(add_purchase::costIncCaption.toString(), costInc),
               ui::formRow(add_purchase::lineTotalCaption.toString(), total),
               ui::formRow(add_purchase::mrpCaption.toString(), mrp),
               ui::formRow(u"Unit Selling Price (Inc Tax)"_s, price),
               ui::widget(ui::row({ui::stretch(), cancelButton, confirmButton, ui::stretch()}))});
    sheet->setObjectName(u"addProductSheet"_s);
    connect(cancelButton, &IconButtonV2::tapped, sheet,
            [sheet] { static_cast<QDialog *>(sheet)->reject(); });
    connect(confirmButton, &IconButtonV2::tapped, sheet, [this, c, sheet, index] {
        static_cast<QDialog *>(sheet)->accept();
        if (!c)
            return;
        c->subTotalAmountHandler(true, -1);
        QCoro::connect(c->confirmAddProductHandler(true, index), this, [c](bool) {
            if (c)
                c->totalsTrigger.refresh();
        });
    });
    QTimer::singleShot(0, quantity, [quantity] { quantity->lineEdit()->setFocus(); });
    return sheet;
}
