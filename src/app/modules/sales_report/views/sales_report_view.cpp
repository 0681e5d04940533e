#include "app/modules/sales_report/views/sales_report_view.h"

#include "app/helpers/filter_people.h"
#include "app/modules/sales_report/views/print_options_view.h"
#include "app/modules/sales_report/views/summary_view.h"

#include "app/helpers/report_links.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_toggle_button.h"

using namespace Qt::StringLiterals;

SalesReportView::SalesReportView(bool small, QWidget *parent)
    : DocumentReportView(u"Sales Report"_s, small, parent)
{
    if (small)
        return;
    auto *c = controller<SalesReportController>();
    QPointer guarded(c);
    CustomToggleButtonV2::Options look;
    look.title = u"Show Profit"_s;
    m_profit = new CustomToggleButtonV2(
        c->showProfit(),
        [this, guarded](bool on) {
            m_profit->setValue(guarded && guarded->setShowProfit(on) && on);
        },
        look);
    m_profit->setObjectName(u"showProfit"_s);
    addControl(m_profit);
    setUp({.summary = new sales_report::SummaryView(c),
           .segment = &c->selectedSegment,
           .select =
               [guarded](int index) {
                   if (guarded)
                       guarded->onSegmentChanged(index);
               },
           .exportsOf = &SalesReportController::exportsOf});
    makeGrids();
    connect(&c->report, &RxBase::changed, this, &SalesReportView::makeGrids);
    bindBusy(c->isLoading);
    c->loadOnce();
}

void SalesReportView::makeGrids()
{
    auto *c = controller<SalesReportController>();
    const QList<sales_report::Account> accounts =
        c->report() ? c->report()->accounts : QList<sales_report::Account>();
    m_vouchers = new RecordGrid<SaleModel>(
        SalesReportController::voucherColumns(accounts, c->profitShown()), body());
    m_vouchers->setObjectName(u"VouchersTable"_s);
    m_items = new RecordGrid<sales_report::ItemRow>(c->itemColumns(c->profitShown()), body());
    m_items->setObjectName(u"ItemwiseTable"_s);
    m_vouchers->follow(&c->voucherRows);
    m_items->follow(&c->itemRows);
    m_vouchers->onRecordActivated(
        c, [](const SaleModel &s) { report_links::openSale(s.id.value_or(QString())); });
    m_items->onAction(u"voucher"_s, c,
                      [](const sales_report::ItemRow &r) { report_links::openSale(r.voucherId); });
    openProductOnTap<sales_report::ItemRow>(m_items, c, [](const sales_report::ItemRow &r) {
        if (!r.productId.isEmpty())
            PageStack::push(routes::productDetail, {.id = r.productId});
    });
    setGrids(m_vouchers, m_items);
}

CustomDialogue *SalesReportView::openFilterMenuHandler()
{
    auto *c = controller<SalesReportController>();
    filter_people::bindSalePeople(c->customer, c->period, c->selectedStaff, c->addedBy);
    return openFilters({c, &c->selectedCategories, &c->selectedPaymentAccounts,
                        &c->selectedLocations, &c->strictFilterMode});
}

QWidget *SalesReportView::printPdfHandler()
{
    auto *panel = new sales_report::PrintOptionsView(controller<SalesReportController>());
    openFilterSideDialogue(panel, false, this);
    return panel;
}
