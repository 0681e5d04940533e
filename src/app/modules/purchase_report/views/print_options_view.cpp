#include "app/modules/purchase_report/views/print_options_view.h"

#include "app/helpers/statement_filter.h"
#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/purchase_report/views/summary_view.h"
#include "app/utils/start_task.h"

#include <QLocale>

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
    for (const PurchaseModel &purchase : report->documents) {
        if (purchase.isPurchaseReturn)
            continue;
        // A line without a quantity counts none.
        double quantity = 0;
        for (const purchase_model::ItemLine &line :
             purchase.itemLines.value_or(QList<purchase_model::ItemLine>()))
            quantity += line.qty.value_or(0);
        const std::optional<DateTimeValue> &date = purchase.purchaseDate;
        s.invoices.append(
            {.date = date && date->isValid()
                         ? english.toString(date->toLocal().dateTime(), u"dd-MM-yyyy h:mm AP"_s)
                         : QString(),
             .invoiceNo = purchase.voucherNo.value_or(QString()),
             .party = purchase.supplier ? purchase.supplier->name.value_or(QString()) : QString(),
             .taxable = purchase.taxableValue.value_or(0),
             .tax = purchase.taxValue.value_or(0),
             .discount = purchase.discount.value_or(0),
             .total = purchase.finalTotal.value_or(0),
             .quantity = quantity});
    }
    return s;
}

PrintOptionsView::PrintOptionsView(PurchaseReportController *controller, QWidget *parent)
    : document_report::PrintOptionsPanel(
          controller, controller->printChoices(false),
          [c = QPointer(controller)] {
              if (c)
                  startTask(
                      document_report::printToPreview(snapshotOf(*c), texts, u"Purchase Report"_s));
          },
          parent)
{}

} // namespace purchase_report
