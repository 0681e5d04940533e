#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

double marginOf(const TemplateModel &templateModel)
{
    return templateModel.margin.value_or(0);
}

} // namespace

InvoicePaging voucherPaging(const TemplateModel &templateModel, const VoucherModel &voucher)
{
    return documentPaging(templateModel,
                          voucher.transactionLines ? voucher.transactionLines->size() : 0, {});
}

InvoicePaging purchasePaging(const TemplateModel &templateModel, const PurchaseModel &purchase)
{
    QList<sale_model::TaxIdSummary> rows;
    if (templateModel.isHsnSummary.value_or(false) && purchase.taxData)
        rows = purchase.taxData->taxIdSummary;
    return documentPaging(templateModel, purchase.itemLines ? purchase.itemLines->size() : 0, rows);
}

InvoicePaging kotPaging(const TemplateModel &templateModel, const KotModel &kot)
{
    return documentPaging(templateModel, kot.orderItems.size(), {});
}

pdf::PageFormat kotPageFormat(const TemplateModel &templateModel)
{
    const QString format = templateModel.pageFormat.value_or(QString());
    const pdf::PageFormat roll =
        format == u"Roll57"_s ? pdf::PageFormat::roll57() : pdf::PageFormat::roll80();
    const double m = marginOf(templateModel);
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
    paging.itemLinePerPage = linesPerPage(templateModel.itemLinePerPage);
    paging.complaintCount = int(jobSheetComplaints(jobSheet).size());
    paging.pageCount = pagesFor(paging.complaintCount, paging.itemLinePerPage);
    return paging;
}

pdf::PageFormat pagedFormat(const TemplateModel &templateModel)
{
    const double m = marginOf(templateModel);
    return getPageFormat(templateModel.pageFormat.value_or(QString()))
        .withMargins(QMarginsF(m, m, m, m));
}

pdf::PageFormat rollFormat(const TemplateModel &templateModel)
{
    return getPageFormat(templateModel.pageFormat.value_or(QString()))
        .withMargins(rollMargins(marginOf(templateModel)));
}

double fillerHeight(int itemLinePerPage, qsizetype lineCount)
{
    return std::max(0.0, double(itemLinePerPage - lineCount) * 23);
}

} // namespace design_studio
