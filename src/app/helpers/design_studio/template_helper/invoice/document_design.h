#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"

#include <QCoro/QCoroTask>
#include <QList>

// The version-2 documents other than the invoice: each takes its template and document, takes
// a snapshot on the UI thread and writes the pages on a worker, giving the PDF bytes or why they
// could not be drawn.
namespace design_studio::invoice_v2 {

// A repair job sheet: always one page, built as the first of its complaint pages.
QCoro::Task<InvoiceDesign> getJobSheetTemplate(TemplateModel templateModel, JobSheetModel jobSheet);
// An accounting voucher of any kind, paged with the invoice's footer, or one roll page.
QCoro::Task<InvoiceDesign> getVoucherTemplate(TemplateModel templateModel, VoucherModel voucher);

// A purchase, with HSN summary pages when the template asks for them; pages say "continued...".
QCoro::Task<InvoiceDesign> getPurchaseTemplate(TemplateModel templateModel, PurchaseModel purchase);
// A kitchen order ticket, always on roll paper; fetches no pictures.
QCoro::Task<InvoiceDesign> getKotTemplate(TemplateModel templateModel, KotModel kot);

// Product labels, each item repeated by its label count, laid out in a grid page by page.
QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel templateModel,
                                              QList<BarcodeItemModel> items);
// Job-sheet labels on the same grid.
QCoro::Task<InvoiceDesign> getJobSheetLabelTemplate(TemplateModel templateModel,
                                                    QList<BarcodeJobSheetModel> items);

} // namespace design_studio::invoice_v2
