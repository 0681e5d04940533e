#include "app/modules/sales_report/views/print_options_view.h"

#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/views/summary_view.h"

using namespace Qt::StringLiterals;

namespace sales_report {

const document_report::PrintTexts PrintOptionsView::texts{
    .title = u"SALES REPORT"_s,
    .party = u"Customer"_s,
    .documentTable = u"Sales Table"_s,
    .returnTable = u"Sales Return Table"_s,
    .returnTitle = u"Sales Return"_s,
    .finals = {u"Total Sale"_s, u"Total Sale Return"_s, u"Final"_s},
    .paymentWise = u"Payment Wise (Sales)"_s,
    .documentTitle = u"Sales Report"_s};

document_report::PrintSnapshot PrintOptionsView::snapshotOf(const SalesReportController &c)
{
    return document_report::snapshotOf(c, SummaryView::figuresOf(c), [](const SaleModel &sale) {
        std::optional<document_report::PrintedInvoice> printed;
        if (sale.isSaleReturn)
            return printed;
        double quantity = 0;
        for (const sale_model::ItemLine &line :
             sale.itemLines.value_or(QList<sale_model::ItemLine>()))
            quantity += line.quantity;
        printed = {.date = document_report::printedDate(sale.saleDate),
                   .invoiceNo = sale.invoiceNo.value_or(QString()),
                   .party = sale.customer ? sale.customer->name.value_or(QString()) : QString(),
                   .taxable = sale.taxableValue,
                   .tax = sale.taxValue,
                   .discount = sale.discount,
                   .total = sale.finalTotal,
                   .quantity = quantity};
        return printed;
    });
}

PrintOptionsView::PrintOptionsView(SalesReportController *controller, QWidget *parent)
    : document_report::PrintOptionsPanel(controller, controller->printChoices(true),
                                         document_report::previewOf(
                                             controller,
                                             [controller] { return snapshotOf(*controller); },
                                             texts, u"Sales Report"_s),
                                         parent)
{}

} // namespace sales_report
