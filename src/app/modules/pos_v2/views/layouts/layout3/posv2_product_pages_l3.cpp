#include "app/modules/pos_v2/views/layouts/layout3/posv2_product_pages_l3.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout3/widgets/category_entry.h"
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
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView browserPageName = u"Posv2ProductCategoryViewL3";
constexpr QStringView searchPageL3Name = u"Posv2SearchProductViewL3";

ProductRow *layout3Row(const QPointer<PosV2Controller> &owner, const ProductModel &product)
{
    return owner ? new ProductRow(*owner, product, ProductRow::Look::layout3) : nullptr;
}

SvgPicture *tintedIcon(const QString &icon, int side, std::function<QColor()> tint)
{
    auto *picture = new SvgPicture(icon, QSize(side, side));
    picture->setTint(std::move(tint));
    return picture;
}

} // namespace

void Posv2ProductCategoryViewL3::open(PosV2Controller &controller)
{
    QPointer<PosV2Controller> owner(&controller);
    pos_view::pushPage(browserPageName, [owner]() -> QWidget * {
        return owner ? new Posv2ProductCategoryViewL3(*owner) : nullptr;
    });
}

void Posv2ProductCategoryViewL3::openSearch(PosV2Controller &controller)
{
    QPointer<PosV2Controller> owner(&controller);
    pos_view::pushPage(searchPageL3Name, [owner]() -> QWidget * {
        return owner ? new Posv2SearchProductViewL3(*owner) : nullptr;
    });
}

Posv2ProductCategoryViewL3::Posv2ProductCategoryViewL3(PosV2Controller &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
{
    setObjectName(u"posv2ProductCategoryViewL3"_s);
    setTitleBarVisible(false);

    // Not a field: the search is typed on the search page, which a tap here opens with the
    // result of a search without text on its way.
    m_searchBar = new TapArea;
    m_searchBar->setObjectName(u"browserSearch"_s);
    setSurface(m_searchBar, 3, 20);
    m_searchBar->setFixedHeight(45);
    CustomText::Style hint = CustomText::style(14, 400);
    hint.color = ThemeHelper::roles().muted;
    const auto muted = [] { return ThemeHelper::roles().muted; };
    ui::setLayout(
        m_searchBar,
        ui::row(
            {ui::aligned(tintedIcon(u":/assets/icons/search.svg"_s, 18, muted), Qt::AlignVCenter),
             ui::Item(new CustomText(u"Search"_s, hint), Qt::AlignVCenter).grow(1),
             ui::aligned(tintedIcon(u":/assets/icons/close.svg"_s, 16, muted), Qt::AlignVCenter)}),
        QMargins(14, 0, 14, 0));
    connect(m_searchBar, &TapArea::tapped, this, [this] {
        if (!m_controller)
            return;
        startTask(m_controller->searchProductsHandler(QString()));
        openSearch(*m_controller);
    });

    auto *link = new TapArea;
    link->setObjectName(u"addNewProduct"_s);
    CustomText::Style linkLook = CustomText::style(14, 500);
    linkLook.color = ThemeHelper::roles().primary;
    ui::setLayout(link,
                  ui::row({tintedIcon(u":/assets/icons/plus.svg"_s, 18,
                                      [] { return ThemeHelper::roles().primary; }),
                           new CustomText(u"Add new product"_s, linkLook), ui::stretch()},
                          ui::space::tight),
                  QMargins(4, 4, 4, 4));
    connect(link, &TapArea::tapped, this, [] { PageStack::push(routes::addProduct); });
    m_addProduct = link;

    auto *bar = ui::widget(ui::column({m_searchBar, link}), QMargins(10, 8, 10, 4));
    setThemeRole(bar, u"appBar"_s);
    setHeader(bar);

    m_entries = categoryEntryList(controller);
    auto *left = new QFrame;
    setSurface(left, 2, 10);
    ui::setLayout(left, ui::column({m_entries}), QMargins(5, 10, 5, 0));
    PosProductRows::Options rows;
    QPointer<PosV2Controller> owner(&controller);
    rows.row = [owner](const ProductModel &product) -> QWidget * {
        return layout3Row(owner, product);
    };
    rows.rowHeight = [] { return ProductRow::heightOf(ProductRow::Look::layout3); };
    rows.spacing = 1;
    rows.loadingBox = false;
    m_rows = new PosProductRows(controller, std::move(rows));
    auto *right = new QFrame;
    setSurface(right, 2, 10);
    ui::setLayout(right, ui::column({m_rows}), QMargins(5, 5, 5, 0));
    auto *columns =
        ui::widget(ui::row({ui::Item(left).grow(1), ui::Item(right).grow(2)}, ui::space::tight),
                   QMargins(5, 5, 5, 0));
    QWidget *body = pos_view::busyBody(controller, columns);

    m_total = new CustomText(QString(), CustomText::style(14, 700));
    m_total->setObjectName(u"browserTotal"_s);
    m_continue = pos_view::continueButton([this] { goBack(); });
    m_continue->setObjectName(u"browserContinue"_s);
    m_continue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *bottom = ui::widget(
        ui::row({ui::Item(ui::widget(ui::row({ui::aligned(m_total, Qt::AlignVCenter)}))).grow(1),
                 ui::Item(m_continue).grow(1)}),
        QMargins(15, 8, 15, 8));
    setThemeRole(bottom, u"gridFooter"_s);
    bottom->setFixedHeight(56);
    rx::observe(this, {&controller.viewRefresh, &controller.cartLines, &controller.cartRefresh},
                &Posv2ProductCategoryViewL3::showTotal);
    showTotal();

    setBody(ui::widget(ui::column({ui::Item(body).grow(1), bottom}, 0)));
}

Posv2ProductCategoryViewL3::~Posv2ProductCategoryViewL3()
{
    if (m_controller)
        m_controller->searchController.setValue(QString());
}

void Posv2ProductCategoryViewL3::showTotal()
{
    if (!m_controller)
        return;
    m_total->setText(u"Total("_s + formatting::amount(m_controller->qtyTotal(), 0) + u"): "_s +
                     entry_screen::currencySymbol() +
                     formatting::twoDecimals(m_controller->grandTotal()));
}

Posv2SearchProductViewL3::Posv2SearchProductViewL3(PosV2Controller &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
{
    setObjectName(u"posv2SearchProductViewL3"_s);
    setTitleBarVisible(false);
    m_searchBar = new PosSearchBar(controller, [this] { goBack(); });
    auto *box = new QFrame;
    setSurface(box, 3, 20);
    box->setFixedHeight(45);
    ui::setLayout(box, ui::column({m_searchBar}), QMargins(4, 0, 4, 0));
    auto *bar = ui::widget(ui::column({box}), QMargins(10, 8, 10, 8));
    setThemeRole(bar, u"appBar"_s);
    setHeader(bar);

    PosProductRows::Options rows;
    QPointer<PosV2Controller> owner(&controller);
    rows.row = [owner](const ProductModel &product) -> QWidget * {
        return layout3Row(owner, product);
    };
    rows.rowHeight = [] { return ProductRow::heightOf(ProductRow::Look::layout3); };
    rows.spacing = 5;
    m_rows = new PosProductRows(controller, std::move(rows));
    m_summary = new PosSummaryBar(controller);
    connect(m_summary, &SearchSummaryBar::tapped, this, [this] { goBack(); });
    setBody(ui::widget(ui::column(
        {ui::Item(ui::widget(ui::column({m_rows}), QMargins(10, 5, 10, 0))).grow(1), m_summary},
        0)));
    setDefaultFocus(m_searchBar->field()->input());
}

// Every way of leaving (the arrow, the summary bar, the system's back) ends the page.
Posv2SearchProductViewL3::~Posv2SearchProductViewL3()
{
    if (!m_controller)
        return;
    m_controller->searchController.setValue(QString());
    m_controller->viewRefresh.refresh();
}

QLineEdit *Posv2SearchProductViewL3::searchEdit() const
{
    return m_searchBar->searchEdit();
}
