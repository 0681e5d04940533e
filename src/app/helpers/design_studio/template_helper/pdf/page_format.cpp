#include "app/helpers/design_studio/template_helper/pdf/page_format.h"

using namespace Qt::StringLiterals;

namespace design_studio {

pdf::PageFormat getPageFormat(const QString &pageFormat)
{
    if (pageFormat == u"A5"_s)
        return pdf::PageFormat::a5();
    if (pageFormat == u"A6"_s)
        return pdf::PageFormat::a6();
    if (pageFormat == u"Roll57"_s)
        return pdf::PageFormat::roll57();
    if (pageFormat == u"Roll80"_s)
        return pdf::PageFormat::roll80();
    return pdf::PageFormat::a4();
}

bool isRollFormat(const QString &pageFormat)
{
    return pageFormat == u"Roll57"_s || pageFormat == u"Roll80"_s;
}

QMarginsF rollMargins(double margin)
{
    return QMarginsF(margin, margin, margin + 25, margin);
}

const QList<PrintTypeModel> &printTypeList()
{
    static const QList<PrintTypeModel> list{
        {u"Customer"_s, u"Original for recipient"_s},
        {u"Duplicate"_s, u"Duplicate"_s},
    };
    return list;
}

const QList<PrintTypeModel> &challanTypes()
{
    static const QList<PrintTypeModel> list{
        {u"Customer"_s, u"Original for recipient"_s},
        {u"Transport"_s, u"Transport Copy"_s},
        {u"Supplier"_s, u"Supplier Copy"_s},
        {u"Delivery Challan"_s, u"Delivery Challan"_s},
        {u"As Report"_s, u"Stock Journal"_s},
    };
    return list;
}

int pagesFor(qsizetype count, int perPage)
{
    return int((count + perPage - 1) / perPage);
}

int linesPerPage(const std::optional<qint64> &count)
{
    return count && *count >= 1 ? int(std::min<qint64>(*count, 1'000'000)) : 10;
}

InvoicePaging invoicePaging(const TemplateModel &templateModel, const SaleModel &sale)
{
    QList<sale_model::TaxIdSummary> rows;
    if (templateModel.isHsnSummary.value_or(false) && sale.taxData)
        rows = sale.taxData->taxIdSummary;
    return documentPaging(templateModel, sale.itemLines ? sale.itemLines->size() : 0, rows);
}

InvoicePaging documentPaging(const TemplateModel &templateModel, qsizetype lineCount,
                             const QList<sale_model::TaxIdSummary> &summaryRows)
{
    InvoicePaging paging;
    paging.itemLinePerPage = linesPerPage(templateModel.itemLinePerPage);
    paging.hsnLinePerPage = linesPerPage(templateModel.hsnLinePerPage);
    paging.summaryRows = summaryRows;
    paging.hasHsnPages = paging.summaryRows.size() > 5;
    paging.itemPageCount = pagesFor(lineCount, paging.itemLinePerPage);
    paging.roll = isRollFormat(templateModel.pageFormat.value_or(QString()));
    if (paging.roll) {
        paging.pageCount = paging.itemPageCount;
        return paging;
    }
    // A document without lines still prints its header and totals on one page.
    paging.itemPageCount = std::max(paging.itemPageCount, 1);
    paging.pageCount = paging.itemPageCount;
    if (paging.hasHsnPages)
        paging.pageCount += pagesFor(paging.summaryRows.size(), paging.hsnLinePerPage);
    return paging;
}

QString pageFooterText(int pageIndex, int pageCount)
{
    return u"Page %1 of %2"_s.arg(pageIndex + 1).arg(pageCount);
}

QString continuedText(int pageIndex, int pageCount)
{
    return pageIndex + 1 < pageCount ? u"Continued..."_s : QString();
}

} // namespace design_studio
