#include "app/modules/pos_v2/views/posv2_search_product_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/layout_support.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_row.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_rows.h"
#include "app/modules/pos_v2/views/pos_search_bar.h"
#include "app/modules/pos_v2/views/pos_summary_bar.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/product_search_row.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QLineEdit>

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
    , m_symbol(entry_screen::currencySymbol())
{
    setObjectName(u"posv2SearchProductView"_s);
    setTitleBarVisible(false);

    m_searchBar = new PosSearchBar(controller, [this] { goBack(); });
    m_category =
        new CustomDropDownListMobile(u"Category"_s, {}, [this](const QString &id, QWidget *) {
            if (!m_controller)
                return;
            const QList<CategoryModel> categories = m_controller->categories();
            for (qsizetype i = 0; i < categories.size(); ++i) {
                if (categories.at(i).id.value_or(QString()) == id) {
                    m_controller->selectedCategoryIndex.set(int(i));
                    startTask(m_controller->categoryApiHandler(int(i)));
                    break;
                }
            }
            m_searchBar->clearText();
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

    auto *bar =
        ui::widget(ui::column({m_searchBar, ui::row({ui::Item(m_category).grow(1), create})}),
                   QMargins(10, 8, 10, 8));
    setThemeRole(bar, u"appBar"_s);
    setHeader(bar);

    PosProductRows::Options rows;
    rows.row = [this](const ProductModel &product) { return productRow(product); };
    rows.rowHeight = [this] {
        return rowHeight(m_controller && m_controller->isVariationListOpen());
    };
    rows.placeholderHeight = 100;
    m_rows = new PosProductRows(controller, std::move(rows));
    // The one open price section shows on every row, and a line added shows in its row's title.
    rx::observe(m_rows, {&controller.isVariationListOpen, &controller.productRefresh},
                [this] { m_rows->rebuild(); });

    m_summary = new PosSummaryBar(controller);
    connect(m_summary, &SearchSummaryBar::tapped, this, [this] { goBack(); });

    // The rows keep the theme's page padding; the summary bar runs from edge to edge.
    setBody(ui::widget(ui::column(
        {ui::Item(ui::widget(ui::column({m_rows}), ui::pagePadding(this))).grow(1), m_summary},
        0)));
    setDefaultFocus(m_searchBar->field()->input());
}

Posv2SearchProductView::~Posv2SearchProductView()
{
    if (m_controller)
        m_controller->searchController.setValue(QString());
}

QLineEdit *Posv2SearchProductView::searchEdit() const
{
    return m_searchBar->searchEdit();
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

QWidget *Posv2SearchProductView::productRow(const ProductModel &product)
{
    PosV2Controller *c = m_controller;
    if (!c)
        return nullptr;
    const qsizetype line = pos_view::lineOf(*c, product);
    const bool open = c->isVariationListOpen();
    const bool hasLines = product.variationLines && !product.variationLines->isEmpty();
    const ProductVariationModel *first = hasLines ? &product.variationLines->first() : nullptr;
    QPointer<PosV2Controller> owner = c;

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
    // "Add" or the stepper as the product pages of layouts 2 and 3 offer them: a typed quantity
    // is the line's at once.
    o.action = new ProductRowAction(*c, product, ProductRowAction::AddLook::outlined);
    return productSearchRow(o);
}

CustomText *Posv2SearchProductView::summaryQuantity() const
{
    return m_summary->quantity();
}

CustomText *Posv2SearchProductView::summaryTotal() const
{
    return m_summary->total();
}

TileGrid *Posv2SearchProductView::productRows() const
{
    return m_rows->rows();
}

GridStatePanel *Posv2SearchProductView::states() const
{
    return m_rows->states();
}
