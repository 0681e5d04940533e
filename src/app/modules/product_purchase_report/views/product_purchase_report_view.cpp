#include "app/modules/product_purchase_report/views/product_purchase_report_view.h"

#include "app/core/container.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/product_sales_report/views/product_sales_report_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;
using product_sales_report::ProductLine;

ProductPurchaseReportView::ProductPurchaseReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<ProductPurchaseReportController>(),
                      ProductPurchaseReportController::look(), small, parent)
    , m_stack(new QStackedWidget(this))
{
    auto *c = controller<ProductPurchaseReportController>();
    // The grids are made in the stack that shows them: a grid's table has a style sheet of its
    // own, so each move into a parent would style its whole tree again.
    m_lines = new RecordGrid<ProductLine>(ProductPurchaseReportController::columns(), m_stack);
    m_lines->setObjectName(u"AllProductTable"_s);
    const QList<const Rx<bool> *> busy{&c->isLoading};
    m_groups = product_sales_report::groupsGrid(&c->groupedBySku, busy, m_stack);
    m_stack->addWidget(m_lines);
    m_stack->addWidget(m_groups);
    m_tabs = product_sales_report::tabsOver(m_stack, c->selectedTab, this);
    setHeader(ui::widget(ui::row({m_tabs, ui::stretch()}), {16, 8, 16, 8}));
    showLines(m_lines, &c->productLines, busy, m_stack);
    QPointer guarded(c);
    setExportTitle([guarded] { return guarded ? guarded->exportTitle() : QString(); });
}

CustomDialogue *ProductPurchaseReportView::openFilterMenuHandler()
{
    if (auto *c = controller<ProductPurchaseReportController>())
        bindPicker<ProductDropDownSearch>(c->selectedProduct, PickerOptions{});
    return ReportFrameView::openFilterMenuHandler();
}
