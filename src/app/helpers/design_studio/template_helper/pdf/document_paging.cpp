#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace document_paging {

int pagesFor(qsizetype count, int perPage)
{
    return int((count + perPage - 1) / perPage);
}

// A count below 1 cannot cut anything into pages; it is taken as the default.
int perPage(const std::optional<qint64> &value)
{
    return value && *value >= 1 ? int(std::min<qint64>(*value, 1'000'000)) : 10;
}

double marginOf(const TemplateModel &templateModel)
{
    return templateModel.margin.value_or(0);
}

// The invoice's rules over any document's line count and summary rows.
InvoicePaging paging(const TemplateModel &templateModel, qsizetype lineCount,
                     const QList<sale_model::TaxIdSummary> &summaryRows)
{
    InvoicePaging paging;
    paging.itemLinePerPage = perPage(templateModel.itemLinePerPage);
    paging.hsnLinePerPage = perPage(templateModel.hsnLinePerPage);
    paging.summaryRows = summaryRows;
    paging.hasHsnPages = summaryRows.size() > 5;
    paging.itemPageCount = pagesFor(lineCount, paging.itemLinePerPage);
    paging.roll = isRollFormat(templateModel.pageFormat.value_or(QString()));
    if (paging.roll) {
        paging.pageCount = paging.itemPageCount;
        return paging;
    }
    paging.itemPageCount = std::max(paging.itemPageCount, 1);
    paging.pageCount = paging.itemPageCount;
    if (paging.hasHsnPages)
        paging.pageCount += pagesFor(summaryRows.size(), paging.hsnLinePerPage);
    return paging;
}

} // namespace document_paging

InvoicePaging voucherPaging(const TemplateModel &templateModel, const VoucherModel &voucher)
{
    return document_paging::paging(
        templateModel, voucher.transactionLines ? voucher.transactionLines->size() : 0, {});
}

InvoicePaging purchasePaging(const TemplateModel &templateModel, const PurchaseModel &purchase)
{
    QList<sale_model::TaxIdSummary> rows;
    if (templateModel.isHsnSummary.value_or(false) && purchase.taxData)
        rows = purchase.taxData->taxIdSummary;
    return document_paging::paging(templateModel,
                                   purchase.itemLines ? purchase.itemLines->size() : 0, rows);
}

InvoicePaging kotPaging(const TemplateModel &templateModel, const KotModel &kot)
{
    return document_paging::paging(templateModel, kot.orderItems.size(), {});
}

pdf::PageFormat kotPageFormat(const TemplateModel &templateModel)
{
    const QString format = templateModel.pageFormat.value_or(QString());
    const pdf::PageFormat roll =
        format == u"Roll57"_s ? pdf::PageFormat::roll57() : pdf::PageFormat::roll80();
    const double m = document_paging::marginOf(templateModel);
    return roll.withMargins(isRollFormat(format) ? rollMargins(m) : QMarginsF(m, m, m, m));
}

QStringList jobSheetComplaints(const JobSheetModel &jobSheet)
{
    return jobSheet.problemReportedByTheCustomer.value_or(QString()).split(u',',
                                                                           Qt::KeepEmptyParts);
}

JobSheetPaging jobSheetPaging(const TemplateModel &templateModel, const JobSheetModel &jobSheet)
{
    JobSheetPaging paging;
    paging.itemLinePerPage = document_paging::perPage(templateModel.itemLinePerPage);
    paging.complaintCount = int(jobSheetComplaints(jobSheet).size());
    paging.pageCount = document_paging::pagesFor(paging.complaintCount, paging.itemLinePerPage);
    return paging;
}

pdf::PageFormat pagedFormat(const TemplateModel &templateModel)
{
    const double m = document_paging::marginOf(templateModel);
    return getPageFormat(templateModel.pageFormat.value_or(QString()))
        .withMargins(QMarginsF(m, m, m, m));
}

pdf::PageFormat rollFormat(const TemplateModel &templateModel)
{
    return getPageFormat(templateModel.pageFormat.value_or(QString()))
        .withMargins(rollMargins(document_paging::marginOf(templateModel)));
}

double fillerHeight(int itemLinePerPage, qsizetype lineCount)
{
    return std::max(0.0, double(itemLinePerPage - lineCount) * 23);
}

} // namespace design_studio
