#include "app/modules/purchase_report/views/print_options_view.h"

#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/purchase_report/views/summary_view.h"

using namespace Qt::StringLiterals;

namespace purchase_report {

const document_report::PrintTexts PrintOptionsView::texts{
    .title = u"PURCHASE REPORT"_s,
    .party = u"Supplier"_s,
    .documentTable = u"Purchase Table"_s,
    .returnTable = u"Purchase Return Table"_s,
    .returnTitle = u"Purchase Return"_s,
    .finals = {u"Total Purchase"_s, u"Total Purchase Return"_s, u"Final"_s},
    .paymentWise = u"Payment Wise (Purchase)"_s,
    .documentTitle = u"Purchase Report"_s};

document_report::PrintSnapshot PrintOptionsView::snapshotOf(const PurchaseReportController &c)
{
    return document_report::snapshotOf(
        c, SummaryView::figuresOf(c), [](const PurchaseModel &purchase) {
            std::optional<document_report::PrintedInvoice> printed;
            if (purchase.isPurchaseReturn)
                return printed;
            // A line without a quantity counts none.
            double quantity = 0;
            for (const purchase_model::ItemLine &line :
                 purchase.itemLines.value_or(QList<purchase_model::ItemLine>()))
                quantity += line.qty.value_or(0);
            printed = {.date = document_report::printedDate(
                           purchase.purchaseDate.value_or(DateTimeValue())),
                       .invoiceNo = purchase.voucherNo.value_or(QString()),
                       .party = purchase.supplier ? purchase.supplier->name.value_or(QString())
                                                  : QString(),
                       .taxable = purchase.taxableValue.value_or(0),
                       .tax = purchase.taxValue.value_or(0),
                       .discount = purchase.discount.value_or(0),
                       .total = purchase.finalTotal.value_or(0),
                       .quantity = quantity};
            return printed;
        });
}

PrintOptionsView::PrintOptionsView(PurchaseReportController *controller, QWidget *parent)
    : document_report::PrintOptionsPanel(controller, controller->printChoices(false),
                                         document_report::previewOf(
                                             controller,
                                             [controller] { return snapshotOf(*controller); },
                                             texts, u"Purchase Report"_s),
                                         parent)
{}

} // namespace purchase_report
