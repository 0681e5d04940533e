#include "app/modules/pos_v2/views/posv2_search_product_view.h"

#include "app/helpers/layout_support.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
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
#include "app/widgets/product_search_row.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QString searchRowNumber(const std::optional<double> &value)
{
    return value ? formatting::plainNumber(*value) : u"N/A"_s;
}

QString searchRowAmount(const std::optional<double> &value)
{
    return value ? formatting::amount(*value) : u"N/A"_s;
}

} // namespace

int Posv2SearchProductView::rowHeight(bool open)
{
    return productSearchRowHeight(open);
}

Posv2SearchProductView::Posv2SearchProductView(PosV2Controller &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_symbol(pos_view::currencySymbol())
{
    setObjectName(u"posv2SearchProductView"_s);
    setTitleBarVisible(false);

    // The round buttons' neutral fill is light in both modes, so the icons drawn on it keep the
    // light mode's colours; the dark mode's would be light on light.
    const ThemeRoles onFill = ThemeHelper::roles(false);
    RoundedIconButton::Options backOptions;
    backOptions.bgColor = ThemeHelper::roles().subtle;
    backOptions.icon = u":/assets/icons/arrow_back.svg"_s;
    backOptions.iconColor = onFill.text;
    backOptions.onTap = [this] { goBack(); };
    auto *back = new RoundedIconButton(backOptions);
    back->setObjectName(u"searchBack"_s);
    back->setAccessibleName(u"Back"_s);

    CustomInputFormField::Options searchOptions;
    searchOptions.maxLine = 1;
    searchOptions.showBorder = false;
    searchOptions.textAlign = Qt::AlignLeft;
    searchOptions.prefixIcon =
        QIcon(layout_support::icon(u"search"_s, ThemeHelper::roles().muted, 16));
    // Every change searches at once: the page has no pause of its own.
    searchOptions.onChanged = [this](const QString &text) {
        if (!m_controller)
            return;
        m_controller->searchController.setValue(text);
        pos_view::run(m_controller.data(), m_controller->searchProductsHandler(text));
    };
    m_search = new CustomInputFormField(searchOptions);
    m_search->setObjectName(u"searchProductField"_s);
    m_search->setText(controller.searchController());
    RoundedIconButton::Options clearOptions;
    clearOptions.bgColor = ThemeHelper::roles().subtle;
    clearOptions.icon = u":/assets/icons/close.svg"_s;
    clearOptions.iconColor = onFill.muted;
    clearOptions.onTap = [this] {
        if (!m_controller)
            return;
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        m_controller->searchController.setValue(QString());
        m_search->setText(QString());
        pos_view::run(m_controller.data(), m_controller->searchProductsHandler(QString()));
    };
    auto *clear = new RoundedIconButton(clearOptions);
    clear->setObjectName(u"searchClear"_s);
    clear->setAccessibleName(u"Clear"_s);
    RoundedIconButton *scan = pos_view::scanButton(this, controller);

    m_category =
        new CustomDropDownListMobile(u"Category"_s, {}, [this](const QString &id, QWidget *) {
            if (!m_controller)
                return;
            const QList<CategoryModel> categories = m_controller->categories();
            for (qsizetype i = 0; i < categories.size(); ++i) {
                if (categories.at(i).id.value_or(QString()) == id) {
                    m_controller->selectedCategoryIndex.set(int(i));
                    pos_view::run(m_controller.data(), m_controller->categoryApiHandler(int(i)));
                    break;
                }
            }
            m_controller->searchController.setValue(QString());
            m_search->setText(QString());
        });
    m_category->setObjectName(u"searchCategory"_s);
    fillCategories();

    IconButtonV2::Options createOptions;
    createOptions.title = u"Create New Item"_s;
    createOptions.icon = u":/assets/icons/plus.svg"_s;
    createOptions.radius = 15;
    createOptions.onTap = [] { PageStack::push(routes::addProduct); };
    auto *create = new IconButtonV2(createOptions);
    create->setObjectName(u"createNewItem"_s);

    auto *bar = ui::widget(ui::column({ui::row({back, ui::Item(m_search).grow(1), clear, scan}),
                                       ui::row({ui::Item(m_category).grow(1), create})}),
                           QMargins(10, 8, 10, 8));
    setThemeRole(bar, u"appBar"_s);
    setHeader(bar);

    m_rows = new TileGrid;
    m_rows->setObjectName(u"searchProductRows"_s);
    m_rows->setSpacing(10);
    m_rows->setRowHeight([this](qsizetype) {
        return rowHeight(m_controller && m_controller->isVariationListOpen());
    });
    m_rows->follow<ProductModel>(
        controller.productList,
        [this](const ProductModel &product, qsizetype) { return productRow(product); },
        TileGrid::Rebuild::onEveryChange);
    // Whether a product is in the bill, and the one open price section, show on every row.
    const auto rebuildRows = [this] {
        if (m_controller)
            m_rows->setRowHeight([this](qsizetype) {
                return rowHeight(m_controller && m_controller->isVariationListOpen());
            });
        if (m_controller)
            m_rows->setCount(m_controller->productList.size());
    };
    rx::observe(m_rows, {&controller.isVariationListOpen, &controller.productRefresh}, rebuildRows);
    connect(&controller.cartLines, &RxBase::changed, m_rows, [this] {
        QMetaObject::invokeMethod(
            m_rows,
            [this] {
                if (m_controller)
                    m_rows->setCount(m_controller->productList.size());
            },
            Qt::QueuedConnection);
    });

    m_states = pos_view::productStatePanel();
    m_loading = new GridStatePanel(GridStatePanel::LoadingLook::spinner);
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_rows);
    m_stack->addWidget(m_states);
    m_stack->addWidget(m_loading);
    rx::observe(this,
                {&controller.isLoading, &controller.isCategoryLoading, &controller.productList},
                &Posv2SearchProductView::showState);
    showState();

    auto *summary = new SearchSummaryBar;
    m_summary = summary;
    m_quantity = summary->quantity();
    m_total = summary->total();
    // The whole bar leads back to the bill.
    connect(summary, &SearchSummaryBar::tapped, this, [this] { goBack(); });
    rx::observe(this, {&controller.cartLines, &controller.cartRefresh},
                &Posv2SearchProductView::showSummary);
    showSummary();

    // The rows keep the theme's page padding; the summary bar runs from edge to edge.
    setBody(ui::widget(ui::column(
        {ui::Item(ui::widget(ui::column({m_stack}), ui::pagePadding(this))).grow(1), m_summary},
        0)));
    setDefaultFocus(m_search->input());
}

Posv2SearchProductView::~Posv2SearchProductView()
{
    if (m_controller)
        m_controller->searchController.setValue(QString());
}

QLineEdit *Posv2SearchProductView::searchEdit() const
{
    return m_search->lineEdit();
}

void Posv2SearchProductView::fillCategories()
{
    if (!m_controller)
        return;
    QList<DropDownItem> items;
    const QList<CategoryModel> categories = m_controller->categories();
    for (const CategoryModel &category : categories)
        items.append({category.id.value_or(QString()), category.name.value_or(QString())});
    m_category->setItems(items);
    const int at = m_controller->selectedCategoryIndex();
    m_category->setValue(
        at >= 0 && at < categories.size() ? categories.at(at).id.value_or(QString()) : QString());
}

void Posv2SearchProductView::showState()
{
    if (!m_controller)
        return;
    if (m_controller->isLoading()) {
        m_loading->showKind(GridStatePanel::Kind::loading);
        m_stack->setCurrentWidget(m_loading);
    } else {
        pos_view::showProductState(*m_controller, m_stack, m_rows, m_states);
    }
}

void Posv2SearchProductView::showSummary()
{
    if (!m_controller)
        return;
    m_summary->setVisible(!m_controller->cartLines.isEmpty());
    m_quantity->setText(formatting::twoDecimals(m_controller->qtyTotal()) + u" Qty"_s);
    m_total->setText(m_symbol + formatting::amount(m_controller->grandTotal()));
}

QWidget *Posv2SearchProductView::productRow(const ProductModel &product)
{
    PosV2Controller *c = m_controller;
    if (!c)
        return nullptr;
    qsizetype line = -1;
    for (qsizetype i = 0; i < c->cartLines.size(); ++i) {
        const auto &item = c->cartLines.at(i);
        if (item.product && item.product->id == product.id) {
            line = i;
            break;
        }
    }
    const bool open = c->isVariationListOpen();
    const bool hasLines = product.variationLines && !product.variationLines->isEmpty();
    const ProductVariationModel *first = hasLines ? &product.variationLines->first() : nullptr;
    QPointer<PosV2Controller> owner = c;
    TextField *quantity = line >= 0 ? c->dependencyField(u"quantity", line) : nullptr;
    QPointer<TextField> field(quantity);

    ProductSearchRowOptions o;
    o.title = product.name.value_or(QString()) + c->productRefresh();
    o.inCart = line >= 0;
    o.sku = product.sku.value_or(QString());
    o.price = hasLines
                  ? m_symbol + u" "_s + searchRowAmount(product.variationLines->last().salePriceInc)
                  : u"N/A"_s;
    o.stock = searchRowNumber(product.inStock);
    o.detailsOpen = open;
    o.onToggleDetails = [owner, open] {
        if (owner)
            owner->isVariationListOpen.set(!open);
    };
    o.purchasePrice = first ? searchRowAmount(first->purchasePriceExc) : u"N/A"_s;
    o.mrp = first ? searchRowAmount(first->mrpInc) : u"N/A"_s;
    o.onAdd = [owner, product] {
        if (owner)
            owner->selectProductHandler(product);
    };
    o.stepper = line >= 0 && !product.isVariable;
    o.quantity = quantity ? quantity->value() : QString();
    o.onMinus = [owner, line] {
        if (owner)
            owner->decrement(line);
    };
    o.onPlus = [owner, line] {
        if (owner)
            owner->increment(line);
    };
    // Typing edits the line's input as the cart tile does; its amounts follow on the next
    // change made through the buttons or the cart.
    o.onQuantityTyped = [field](const QString &text) {
        if (field)
            field->setValue(text);
    };
    QWidget *row = productSearchRow(o);
    if (auto *edit = row->findChild<QLineEdit *>(u"rowQuantity"_s); edit && quantity)
        connect(quantity, &FieldBase::valueChanged, edit, [edit, field] {
            if (field && edit->text() != field->value())
                edit->setText(field->value());
        });
    return row;
}
