#include "app/modules/sales_report/views/summary_view.h"

#include "app/modules/sales_report/controllers/sales_report_controller.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace sales_report {

const document_report::SummaryTexts SummaryView::texts{
    .documents = u"Total Sales "_s,
    .returns = u"Sales Return"_s,
    .finals = {u"Total Sales"_s, u"Total Sales Returns"_s, u"Final"_s},
    .paymentWise = u"Payment Wise (Sales)"_s,
    .staffAndTotal = true};

document_report::SummaryFigures SummaryView::figuresOf(const SalesReportController &c)
{
    document_report::SummaryFigures f{.from = c.fromDate(), .to = c.toDate()};
    const std::shared_ptr<const Report> report = c.report();
    if (!report)
        return f;
    f.documents = report->sales;
    f.returns = report->returns;
    f.accountWise = report->accountWise;
    for (const auto &[sku, item] : report->itemWise) {
        document_report::SummaryItem shown{.sku = sku,
                                           .name = item.name,
                                           .qty = item.qty,
                                           .returnQty = item.returnQty,
                                           .amount = item.amount,
                                           .returnAmount = item.returnAmount};
        for (const auto &[id, part] : item.staffWise)
            shown.staff.append({c.staffNames.value(id, u"N/A"_s), part.qty, part.amount});
        f.items.append(std::move(shown));
    }
    return f;
}

SummaryView::SummaryView(SalesReportController *controller, QWidget *parent)
    : SummaryHost(
          [c = QPointer(controller)] {
              return c ? figuresOf(*c) : document_report::SummaryFigures{};
          },
          texts, controller->report, parent)
{}

} // namespace sales_report
