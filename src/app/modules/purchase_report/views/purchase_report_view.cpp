#include "app/modules/purchase_report/views/purchase_report_view.h"

#include "app/helpers/filter_people.h"
#include "app/modules/purchase_report/views/print_options_view.h"
#include "app/modules/purchase_report/views/summary_view.h"

#include "app/widgets/alert_helper.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/user_dropdown_search.h"

using namespace Qt::StringLiterals;

PurchaseReportView::PurchaseReportView(bool small, QWidget *parent)
    : DocumentReportView(u"Purchase Report"_s, small, parent)
{
    if (small)
        return;
    auto *c = controller<PurchaseReportController>();
    QPointer guarded(c);
    setUp({.summary = new purchase_report::SummaryView(c),
           .segment = &c->selectedSegment,
           .select =
               [guarded](int index) {
                   if (guarded)
                       guarded->onSegmentChanged(index);
               },
           .exportsOf = &PurchaseReportController::exportsOf});
    m_vouchers = new RecordGrid<PurchaseModel>(PurchaseReportController::voucherColumns(), body());
    m_vouchers->setObjectName(u"VouchersTable"_s);
    m_items =
        new RecordGrid<purchase_report::ItemRow>(PurchaseReportController::itemColumns(), body());
    m_items->setObjectName(u"ItemwiseTable"_s);
    m_vouchers->follow(&c->voucherRows);
    m_items->follow(&c->itemRows);
    m_vouchers->onRecordActivated(c, [](const PurchaseModel &p) {
        PurchaseReportController::openVoucher(p.id.value_or(QString()));
    });
    m_items->onAction(u"voucher"_s, c, [](const purchase_report::ItemRow &r) {
        PurchaseReportController::openVoucher(r.voucherId);
    });
    openProductOnTap<purchase_report::ItemRow>(m_items, c, [](const purchase_report::ItemRow &r) {
        PurchaseReportController::openProduct(r.productId);
    });
    setGrids(m_vouchers, m_items);
    bindBusy(c->isLoading);
}

CustomDialogue *PurchaseReportView::openFilterMenuHandler()
{
    auto *c = controller<PurchaseReportController>();
    bindPicker<CustomerDropDownSearch>(c->selectedSupplier,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(c->period);
    bindPicker<UserDropDownSearch>(c->addedBy, filter_people::businessUsers());
    return openFilters({c, &c->selectedCategories, &c->selectedPaymentAccounts,
                        &c->selectedLocations, &c->isStrictFilter});
}

QWidget *PurchaseReportView::printPdfHandler()
{
    auto *panel = new purchase_report::PrintOptionsView(controller<PurchaseReportController>());
    openFilterSideDialogue(panel, false, this);
    return panel;
}
