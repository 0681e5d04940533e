#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// The version-1 page documents: a template's `widgetLines` drawn page by page through the
// version-1 node renderer. The version-2 builders of the same names live in
// design_studio::invoice_v2; these keep their rule: the session is read into a snapshot on the
// UI thread, the payment-QR warning is shown before anything is written, and the pages are laid
// out and written on a worker.
namespace template_v1 {

using design_studio::RenderAssets;
using design_studio::invoice_v2::InvoiceDesign;

// An invoice: item pages with "Page i of n" and "Continued..." under them, then the HSN summary
// pages when the template asks for a summary longer than five rows; or one roll page.
QCoro::Task<InvoiceDesign> getInvoiceDesign(TemplateModel templateModel, SaleModel sale,
                                            std::optional<QString> printType = std::nullopt);
// A job sheet: always one page, rolls included.
QCoro::Task<InvoiceDesign> getJobSheetTemplate(TemplateModel templateModel, JobSheetModel jobSheet);
// A voucher: pages of `itemLinePerPage` lines, "continued..." on all but the last and no page
// numbers; or one roll page.
QCoro::Task<InvoiceDesign> getVoucherTemplate(TemplateModel templateModel, VoucherModel voucher);
// A purchase: the voucher's pages, followed by HSN summary pages as for the invoice.
QCoro::Task<InvoiceDesign> getPurchaseTemplate(TemplateModel templateModel, PurchaseModel purchase);
// A kitchen order ticket, always on roll paper: one page on "Roll80" and "Roll57", else 80 mm
// pages of `itemLinePerPage` items, "continued..." on all but the last.
QCoro::Task<InvoiceDesign> getKotTemplate(TemplateModel templateModel, KotModel kot);

// Everything the pages of one document are built from, taken on the UI thread. The print type
// is the invoice's only.
template<typename Document>
struct DocumentSnapshot
{
    TemplateModel templateModel;
    Document document;
    std::optional<QString> printType;
    RenderAssets assets;
};

using InvoiceSnapshot = DocumentSnapshot<SaleModel>;
using JobSheetSnapshot = DocumentSnapshot<JobSheetModel>;
using VoucherSnapshot = DocumentSnapshot<VoucherModel>;
using PurchaseSnapshot = DocumentSnapshot<PurchaseModel>;
using KotSnapshot = DocumentSnapshot<KotModel>;

// The session's part of a snapshot: values, the fonts the nodes name, icons, logo.
RenderAssets assetsFor(const TemplateModel &templateModel);

// Lays the snapshot's pages out and writes them, on the calling thread.
InvoiceDesign buildDesign(const InvoiceSnapshot &snapshot);
InvoiceDesign buildDesign(const JobSheetSnapshot &snapshot);
InvoiceDesign buildDesign(const VoucherSnapshot &snapshot);
InvoiceDesign buildDesign(const PurchaseSnapshot &snapshot);
InvoiceDesign buildDesign(const KotSnapshot &snapshot);

// The same on a worker thread (defined for the five snapshots above).
template<typename Document>
QFuture<InvoiceDesign> writeDesign(DocumentSnapshot<Document> snapshot);

} // namespace template_v1
