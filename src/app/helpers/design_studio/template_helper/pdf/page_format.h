#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/utils/pdf/pdf_document.h"

#include <QList>
#include <QMarginsF>
#include <QString>

// Page formats and the cutting of a version-2 document into pages, shared by the paged
// document builders of the design studio.
namespace design_studio {

// The page format a template names. Only the exact names "A4", "A5", "A6", "Roll57" and
// "Roll80" are known; any other text (or none) prints on A4.
pdf::PageFormat getPageFormat(const QString &pageFormat);
// Whether the format is a roll, which prints as one page of unbounded height.
bool isRollFormat(const QString &pageFormat);
// A roll page's margins for the template's `margin`: the right one 25 points wider, so nothing
// runs into the printer's unprintable edge.
QMarginsF rollMargins(double margin);

// A copy kind: `label` is shown where copies are chosen, `value` is printed as "$printType".
struct PrintTypeModel
{
    QString label;
    QString value;

    bool operator==(const PrintTypeModel &) const = default;
};

const QList<PrintTypeModel> &printTypeList();
const QList<PrintTypeModel> &challanTypes();

// How an invoice is cut into pages: item pages of `itemLinePerPage` lines each, then, when the
// template asks for an HSN summary longer than five rows, summary pages of `hsnLinePerPage`
// rows. A roll is one page whatever the counts say.
struct InvoicePaging
{
    int itemLinePerPage = 10;
    int hsnLinePerPage = 10;
    int itemPageCount = 0;
    int pageCount = 0; // summary pages included
    bool hasHsnPages = false;
    bool roll = false;
    QList<sale_model::TaxIdSummary> summaryRows;
};

InvoicePaging invoicePaging(const TemplateModel &templateModel, const SaleModel &sale);
// The same rules over any document's line count and summary rows: every paged document is cut
// this way.
InvoicePaging documentPaging(const TemplateModel &templateModel, qsizetype lineCount,
                             const QList<sale_model::TaxIdSummary> &summaryRows);
// A template's lines per page: a count below 1 cannot cut anything into pages and is taken as the
// default of 10.
int linesPerPage(const std::optional<qint64> &count);
// The pages `count` lines take at `perPage` a page.
int pagesFor(qsizetype count, int perPage);

// "Page 2 of 5", the left end of a paged document's footer.
QString pageFooterText(int pageIndex, int pageCount);
// "Continued..." on every page but the last, the right end of the footer.
QString continuedText(int pageIndex, int pageCount);

} // namespace design_studio
