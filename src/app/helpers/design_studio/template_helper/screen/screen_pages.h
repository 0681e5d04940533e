#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QList>

#include <vector>

// The design studio's preview of a version-2 page template: the pages it prints, as sheets of
// paper laid out by the layout layer and shown one under another by a preview::Pane. Every page
// holds what TemplateScreenHelper makes of the template's top-level nodes; nothing is kept
// between calls.
namespace design_studio {

using PreviewPages = std::vector<pdf::ElementPtr>;

// The pages every designer's preview shows a paged document on, whatever version its nodes are:
// `nodes` draws the template's top-level nodes for one page. Sheets of `itemLinePerPage` lines
// (10 when absent or below 1), each 950 high with `margin` (15 when absent) inside and 15
// outside, every one but the last ending in "continued..."; a document without lines is one
// sheet. On "Roll80" (400 wide) and "Roll57" (350 wide) one strip as long as its content, drawn
// as the last page of one, so it holds every line and what the last page shows.
PreviewPages documentPreviewPages(const TemplateModel &templateModel, qsizetype lineCount,
                                  const invoice_v2::PageNodes &nodes);
// One 950 high sheet holding `nodes` from the top, whatever the paper.
pdf::ElementPtr previewSheet(const TemplateModel &templateModel,
                             std::vector<pdf::ElementPtr> nodes);

// A document cut into pages of `itemLinePerPage` lines (10 when absent or below 1), each 950
// high, every one but the last ending in "continued..."; a document without lines is one page.
// On "Roll80" (400 wide) and "Roll57" (350 wide) one roll as long as its content holds every
// line and shows what the last page shows.
PreviewPages getScreenInvoiceDesign(const TemplateModel &templateModel, const SaleModel &sale);
PreviewPages getScreenPurchaseVoucherTemplate(const TemplateModel &templateModel,
                                              const PurchaseModel &purchase);
PreviewPages getScreenVoucherTemplate(const TemplateModel &templateModel,
                                      const VoucherModel &voucher);
PreviewPages getScreenKotTemplate(const TemplateModel &templateModel, const KotModel &kot);
// One 950 high page, whatever the paper.
PreviewPages getScreenJobSheetTemplate(const TemplateModel &templateModel,
                                       const JobSheetModel &jobSheet);
// Each request's label as many times as its count says, on sheets of `noOfItemPerPage` labels
// ("A4", "A5", "A6": the last sheet filled up with empty boxes of the label's size), on one roll
// ("Roll80", "Roll57"), or each in a box of its own ("Custom"); no page for any other paper.
PreviewPages getScreenBarcodeTemplate(const TemplateModel &templateModel,
                                      const QList<BarcodeItemModel> &items);
PreviewPages getScreenJobSheetLabelTemplate(const TemplateModel &templateModel,
                                            const QList<BarcodeJobSheetModel> &items);

} // namespace design_studio
