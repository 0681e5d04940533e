#include "app/modules/product_sales_report/views/product_sales_report_view.h"

#include "app/core/container.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/report_links.h"
#include "app/widgets/grid/grid_query.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using product_sales_report::Group;
using product_sales_report::ProductLine;

namespace product_sales_report {

SegmentedControlWithActions *tabsOver(QStackedWidget *stack, Rx<int> &tab, QWidget *context)
{
    const QStringList &titles = ProductSalesReportController::tabTitles;
    auto *tabs = new SegmentedControlWithActions(QVariantList(titles.cbegin(), titles.cend()),
                                                 tab(), [&tab](int index) { tab = index; });
    const auto show = [stack, tabs, &tab] {
        const int index = std::clamp(tab(), 0, int(stack->count()) - 1);
        tabs->setSelectedIndex(index);
        stack->setCurrentIndex(index);
    };
    rx::observe(context, {&tab}, show);
    show();
    return tabs;
}

RecordGrid<Group> *groupsGrid(const RxList<Group> *groups, QList<const Rx<bool> *> busy,
                              QWidget *parent)
{
    auto *grid = new RecordGrid<Group>(groupColumns(), parent);
    grid->setObjectName(u"GroupedProductsReportView"_s);
    grid->setStyleOptions({.borderRadius = 10});
    grid->setPageSize(0);
    report_frame::followLines(grid, groups, std::move(busy));
    return grid;
}

} // namespace product_sales_report

ProductSalesReportView::ProductSalesReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<ProductSalesReportController>(),
                      ProductSalesReportController::look(), small, parent)
    , m_pages(new PaginationWidgetV2)
    , m_stack(new QStackedWidget(this))
{
    auto *c = controller<ProductSalesReportController>();
    // The grids are made where they are shown: a grid's table has a style sheet of its own, so
    // each move into a parent would style its whole tree again.
    auto *all = new QWidget(m_stack);
    m_lines = new RecordGrid<ProductLine>(ProductSalesReportController::columns(), all);
    m_lines->setObjectName(u"AllProductTable"_s);
    m_lines->setMode(RecordTableModel::Mode::select);
    const QList<const Rx<bool> *> busy{&c->sales.isLoading, &c->isBuilding};
    m_groups = product_sales_report::groupsGrid(&c->groupedBySku, busy, m_stack);

    // The grid sorts and filters the page it holds; the server is told the same with the next
    // page asked, so the pages it sends follow the order the user chose.
    QPointer guarded(c);
    connect(m_lines, &DataGrid::pageShown, this, [this, guarded] {
        if (!guarded)
            return;
        const GridState state = m_lines->state();
        guarded->sales.setSorting(
            grid::sortQuery({.sort = state.sort(), .filters = state.filterRows()}));
    });
    // Every move of the pager goes through the report, which asks nothing without a period.
    m_pages->follow(&c->sales, [guarded](int page, int size) {
        if (guarded)
            guarded->getData(page, size);
    });
    m_pages->setAttachedToTable(true);
    m_lines->onRecordActivated(this, [](const ProductLine &line) {
        if (!line.id.isEmpty())
            report_links::openSale(line.id);
    });

    auto *column = new QVBoxLayout(all);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_lines, 1);
    column->addWidget(m_pages);
    m_stack->addWidget(all);
    m_stack->addWidget(m_groups);
    m_tabs = product_sales_report::tabsOver(m_stack, c->selectedTab, this);
    setHeader(ui::widget(ui::row({m_tabs, ui::stretch()}), {16, 8, 16, 8}));
    showLines(m_lines, &c->productLines, busy, m_stack);
    setExportTitle([guarded] { return guarded ? guarded->exportTitle() : QString(); });
}

CustomDialogue *ProductSalesReportView::openFilterMenuHandler()
{
    if (auto *c = controller<ProductSalesReportController>())
        bindPicker<ProductDropDownSearch>(c->selectedProduct, PickerOptions{});
    return ReportFrameView::openFilterMenuHandler();
}
