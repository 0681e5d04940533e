#include "app/modules/pos_v2/views/layouts/layout2/posv2_search_product_view_l2.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout2/widgets/category_widegt_mobile.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_row.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_rows.h"
#include "app/modules/pos_v2/views/pos_search_bar.h"
#include "app/modules/pos_v2/views/pos_summary_bar.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

Posv2SearchProductViewL2::Posv2SearchProductViewL2(PosV2Controller &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
{
    setObjectName(u"posv2SearchProductViewL2"_s);
    setTitleBarVisible(false);
    m_searchBar = new PosSearchBar(controller, [this] { goBack(); });
    auto *bar = ui::widget(ui::column({m_searchBar}), QMargins(10, 8, 10, 8));
    setThemeRole(bar, u"appBar"_s);
    setHeader(bar);

    m_strip = new CategoryWidegtMobile(controller);
    m_itemsHeader = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignLeft, 1));
    m_itemsHeader->setObjectName(u"itemsHeader"_s);
    CustomText::Style clearLook = CustomText::style(13, 500);
    clearLook.color = ThemeHelper::roles().primary;
    auto *clearAll = new CustomText(u"Clear all"_s, clearLook);
    clearAll->setObjectName(u"clearAll"_s);
    pos_view::followCategories(this, controller, [this] { showHeader(); });
    showHeader();

    PosProductRows::Options rows;
    QPointer<PosV2Controller> owner(&controller);
    rows.row = [owner](const ProductModel &product) -> QWidget * {
        return owner ? new ProductRow(*owner, product, ProductRow::Look::layout2) : nullptr;
    };
    rows.rowHeight = [] { return ProductRow::heightOf(ProductRow::Look::layout2); };
    // The page's own loading box covers the strip too.
    rows.loadingBox = false;
    m_rows = new PosProductRows(controller, std::move(rows));

    auto *content =
        ui::widget(ui::column({m_strip, ui::row({ui::Item(m_itemsHeader).grow(1), clearAll}),
                               ui::gap(0), ui::Item(m_rows).grow(1)}),
                   ui::pagePadding(this));
    QWidget *body = pos_view::busyBody(controller, content);

    m_summary = new PosSummaryBar(controller);
    connect(m_summary, &SearchSummaryBar::tapped, this, [this] { goBack(); });
    setBody(ui::widget(ui::column({ui::Item(body).grow(1), m_summary}, 0)));
}

Posv2SearchProductViewL2::~Posv2SearchProductViewL2()
{
    if (m_controller)
        m_controller->searchController.setValue(QString());
}

QLineEdit *Posv2SearchProductViewL2::searchEdit() const
{
    return m_searchBar->searchEdit();
}

void Posv2SearchProductViewL2::showHeader()
{
    if (!m_controller)
        return;
    const QList<CategoryModel> categories = m_controller->categories();
    const int at = m_controller->selectedCategoryIndex();
    const QString name =
        at >= 0 && at < categories.size() ? categories.at(at).name.value_or(QString()) : QString();
    m_itemsHeader->setText(u"Items ("_s + name + u")"_s);
}
