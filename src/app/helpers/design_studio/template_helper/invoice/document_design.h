#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/design_studio/template_helper/pdf/label_sheet.h"
#include "app/utils/pdf/pdf_document.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>

// The version-2 documents other than the invoice, on the invoice's pattern: the template's
// pictures are fetched and a snapshot is taken on the UI thread, the pages are laid out and
// written on a worker, and the result is the PDF bytes or why they could not be drawn.
namespace design_studio::invoice_v2 {

// A repair job sheet: one page for every `itemLinePerPage` complaints, without a footer.
QCoro::Task<InvoiceDesign> getJobSheetTemplate(TemplateModel templateModel, JobSheetModel jobSheet);
// An accounting voucher of any kind, paged with the invoice's footer, or one roll page.
QCoro::Task<InvoiceDesign> getVoucherTemplate(TemplateModel templateModel, VoucherModel voucher);

// A purchase, with HSN summary pages when the template asks for them; every page but the last
// says "continued...", none carries a page number.
QCoro::Task<InvoiceDesign> getPurchaseTemplate(TemplateModel templateModel, PurchaseModel purchase);
// A kitchen order ticket, always on roll paper. The kitchen printer needs no pictures, so none
// is fetched.
QCoro::Task<InvoiceDesign> getKotTemplate(TemplateModel templateModel, KotModel kot);

// Product labels, each item repeated by its label count, laid out in a grid page by page. No
// label at all is an error rather than an empty file.
QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel templateModel,
                                              QList<BarcodeItemModel> items);
// Job-sheet labels on the same grid.
QCoro::Task<InvoiceDesign> getJobSheetLabelTemplate(TemplateModel templateModel,
                                                    QList<BarcodeJobSheetModel> items);

// Everything the pages of one document are built from, taken on the UI thread.
template<typename Document>
struct DocumentSnapshot
{
    TemplateModel templateModel;
    Document document;
    QList<ExternalImage> cachedImages;
    RenderAssets assets;
};

using JobSheetSnapshot = DocumentSnapshot<JobSheetModel>;
using VoucherSnapshot = DocumentSnapshot<VoucherModel>;
using PurchaseSnapshot = DocumentSnapshot<PurchaseModel>;
using KotSnapshot = DocumentSnapshot<KotModel>;
using BarcodeLabelSnapshot = DocumentSnapshot<QList<BarcodeItemModel>>;
using JobSheetLabelSnapshot = DocumentSnapshot<QList<BarcodeJobSheetModel>>;

// Lays the snapshot's pages out and writes them, on the calling thread.
InvoiceDesign buildDesign(const JobSheetSnapshot &snapshot);
InvoiceDesign buildDesign(const VoucherSnapshot &snapshot);
InvoiceDesign buildDesign(const PurchaseSnapshot &snapshot);
InvoiceDesign buildDesign(const KotSnapshot &snapshot);
InvoiceDesign buildDesign(const BarcodeLabelSnapshot &snapshot);
InvoiceDesign buildDesign(const JobSheetLabelSnapshot &snapshot);

// The same on a worker thread (defined for the six snapshots above).
template<typename Document>
QFuture<InvoiceDesign> writeDesign(DocumentSnapshot<Document> snapshot);

// The page bodies shared with the version-1 builders, which draw their nodes with the
// version-1 renderer.
// A column from the top, centred across and on the page.
pdf::ElementPtr centred(std::vector<pdf::ElementPtr> children);
// A paged page's content box: the whole content area, or its width on a roll, whose height is
// that of what it holds; its free height spread around the children.
pdf::ElementPtr pageBox(std::vector<pdf::ElementPtr> children, const pdf::PageFormat &format);
// "continued..." at the right end of its line, on a page that more pages follow.
pdf::ElementPtr continuedMark();
// The single roll page of a voucher, purchase or ticket: page 0 of no item pages, its nodes
// from the top, centred.
void addRollPage(pdf::Document &document, const pdf::PageFormat &format, RenderPage page,
                 PageNodes nodes);
// One page per page of `base.pageCount`: the nodes, then "continued..." on all but the last.
void addContinuedPages(pdf::Document &document, const pdf::PageFormat &format,
                       const RenderPage &base, const PageNodes &nodes);
// The single roll page on a roll, else the pages with "continued..." on all but the last,
// written out.
InvoiceDesign writeRollOrContinued(bool roll, const pdf::PageFormat &format, const RenderPage &base,
                                   const PageNodes &nodes, const TemplateModel &templateModel);
// Draws the label of item `item` (a position of the document's list) with the renderer's
// arguments of a label: page 0 of 1, no item or summary pages.
using LabelNodes =
    std::function<std::vector<pdf::ElementPtr>(qsizetype item, const RenderPage &label)>;
// The labels of items with these label counts on the template's label sheet (its page format,
// margins, gaps and cells), each a column of what `nodes` draws, written out; no label at all is
// an error. `label` carries the template type and paper for the renderer.
InvoiceDesign writeLabelSheet(const TemplateModel &templateModel, const QList<qint64> &labelCounts,
                              RenderPage label, LabelNodes nodes);
// The same on a sheet laid out by the caller, whose own rules differ from the version-2 ones.
InvoiceDesign writeLabelSheet(LabelSheet sheet, const TemplateModel &templateModel,
                              RenderPage label, LabelNodes nodes);
// The document's bytes, or why it could not be drawn; a document without pages is an error
// rather than an empty file.
InvoiceDesign writeDocument(pdf::Document &document, const TemplateModel &templateModel);

} // namespace design_studio::invoice_v2
