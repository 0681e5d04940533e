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
    , m_lines(new RecordGrid<ProductLine>(ProductPurchaseReportController::columns()))
    , m_stack(new QStackedWidget)
{
    auto *c = controller<ProductPurchaseReportController>();
    m_lines->setObjectName(u"AllProductTable"_s);
    const QList<const Rx<bool> *> busy{&c->isLoading};
    m_groups = product_sales_report::groupsGrid(&c->groupedBySku, busy);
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
