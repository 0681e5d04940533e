#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The version-2 invoice: a sale printed through its template as a PDF, paged with a footer and
// HSN summary pages, or one roll page. The version-1 engine has its own builder of this name.
namespace design_studio::invoice_v2 {

// The PDF file, or why it could not be drawn (the node type and key at fault).
struct InvoiceDesign
{
    QByteArray bytes;
    QString error;

    bool ok() const { return error.isEmpty() && !bytes.isEmpty(); }
};

// Everything the pages are built from, taken on the UI thread: the worker that lays the pages
// out and writes them reads nothing else.
struct InvoiceSnapshot
{
    TemplateModel templateModel;
    SaleModel sale;
    std::optional<QString> printType;
    QList<ExternalImage> cachedImages;
    RenderAssets assets;
};

// Fetches the template's pictures into the cache, takes the snapshot, warns when a payment QR
// code has no UPI id to pay to, and writes the document on a worker.
QCoro::Task<InvoiceDesign> getInvoiceDesign(TemplateModel templateModel, SaleModel sale,
                                            std::optional<QString> printType = std::nullopt);

// Lays the snapshot's pages out and writes them on a worker thread.
QFuture<InvoiceDesign> writeInvoiceDesign(InvoiceSnapshot snapshot);
// The same on the calling thread.
InvoiceDesign buildInvoiceDesign(const InvoiceSnapshot &snapshot);

// The footer of a paged page: "Page 2 of 5" at the left, "Continued..." at the right on every
// page but the last.
pdf::ElementPtr pageFooter(int pageIndex, int pageCount);

// Draws the template's root nodes for one page, in list order.
using PageNodes = std::function<std::vector<pdf::ElementPtr>(const RenderPage &page)>;
// An invoice's pages, shared with the version-1 invoice: on a roll one page padded by the
// template's paddings, drawn as page 0 of no item pages; otherwise the paging's pages, each
// followed by the footer.
void addInvoicePages(pdf::Document &document, const TemplateModel &templateModel,
                     const InvoicePaging &paging, RenderPage base, PageNodes nodes);

} // namespace design_studio::invoice_v2
