#include "app/modules/sales_report/views/print_options_view.h"

#include "app/helpers/statement_filter.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/views/summary_view.h"
#include "app/utils/start_task.h"

#include <QLocale>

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
    document_report::PrintSnapshot s{
        .head = statementLetterhead(),
        .figures = SummaryView::figuresOf(c),
        .invoices = {},
        .options = document_report::printOptions(c.pdfHeaders, c.pdfTables,
                                                 c.pdfFontSizeController(), c.pdfItemsPerPage()),
        .printedAt = QDateTime::currentDateTime()};
    const std::shared_ptr<const Report> report = c.report();
    if (!report)
        return s;
    const QLocale english(QLocale::English);
    for (const SaleModel &sale : report->documents) {
        if (sale.isSaleReturn)
            continue;
        double quantity = 0;
        for (const sale_model::ItemLine &line :
             sale.itemLines.value_or(QList<sale_model::ItemLine>()))
            quantity += line.quantity;
        s.invoices.append(
            {.date = sale.saleDate.isValid() ? english.toString(sale.saleDate.toLocal().dateTime(),
                                                                u"dd-MM-yyyy h:mm AP"_s)
                                             : QString(),
             .invoiceNo = sale.invoiceNo.value_or(QString()),
             .party = sale.customer ? sale.customer->name.value_or(QString()) : QString(),
             .taxable = sale.taxableValue,
             .tax = sale.taxValue,
             .discount = sale.discount,
             .total = sale.finalTotal,
             .quantity = quantity});
    }
    return s;
}

PrintOptionsView::PrintOptionsView(SalesReportController *controller, QWidget *parent)
    : document_report::PrintOptionsPanel(
          controller, controller->printChoices(true),
          [c = QPointer(controller)] {
              if (c)
                  startTask(
                      document_report::printToPreview(snapshotOf(*c), texts, u"Sales Report"_s));
          },
          parent)
{}

} // namespace sales_report
