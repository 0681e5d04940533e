#include "app/modules/purchase_report/views/summary_view.h"

#include "app/modules/purchase_report/controllers/purchase_report_controller.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace purchase_report {

const document_report::SummaryTexts SummaryView::texts{
    .documents = u"Total Purchase "_s,
    .returns = u"Purchase Return"_s,
    .finals = {u"Total Purchases"_s, u"Total Purchase Returns"_s, u"Final"_s},
    .paymentWise = u"Payment Wise (Purchases)"_s,
    .staffAndTotal = false};

document_report::SummaryFigures SummaryView::figuresOf(const PurchaseReportController &c)
{
    document_report::SummaryFigures f{.from = c.fromDate(), .to = c.toDate()};
    const std::shared_ptr<const Report> report = c.report();
    if (!report)
        return f;
    f.documents = report->purchases;
    f.returns = report->returns;
    f.accountWise = report->accountWise;
    for (const auto &[sku, item] : report->itemWise)
        f.items.append({.sku = sku,
                        .name = item.name,
                        .qty = item.qty,
                        .returnQty = item.returnQty,
                        .amount = item.amount,
                        .returnAmount = item.returnAmount});
    return f;
}

SummaryView::SummaryView(PurchaseReportController *controller, QWidget *parent)
    : SummaryHost(
          [c = QPointer(controller)] {
              return c ? figuresOf(*c) : document_report::SummaryFigures{};
          },
          texts, controller->report, parent)
{}

} // namespace purchase_report
