#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/template_helper/template_dispatch.h"

#include <QString>

// The legacy designer's preview of a version-1 page template: the template's `widgetLines`
// drawn by the preview renderer on the sheets (or the roll) every designer's preview shows, one
// under another in a preview::Pane with a LegacyDesignerPreview. Built on the UI thread, anew
// for every call; nothing is kept.
namespace TemplateHelper {

using design_studio::PreviewPages;

// The pages, or why there are none: a document of another kind than the template type names
// gives an error (the designer keeps what it showed), a type the preview has no pages for
// ("KOT", the receipt types, a label type, no type) no pages and no error.
struct PreviewDocument
{
    PreviewPages pages;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// "Invoice", "JobSheet", "PurchaseVoucher", "Voucher" and "Barcode" by their builders below.
PreviewDocument getPreviewTemplate(const TemplateModel &templateModel,
                                   const PrintDocument &document);

// The labels of `items` as the version-1 label template prints them, each as many times as its
// count asks, its nodes a column from the top: on "A4", "A5" and "A6" a 950 high sheet of
// `noOfItemPerPage` square cells in `noOfItemPerRow` columns a page (the last filled up with
// empty boxes of the label's size), inside paddings of `horizontalPadding` and
// `verticalPadding`; on "Roll80" and "Roll57" one sheet of every label; on "Custom" a box of
// `width` × 8 by `height` × 5 for each label, `margin` around it. Any other paper gives no
// pages. No label at all, a sheet without its count of labels, or a label size a "Custom" box
// needs and lacks is an error and no pages.
PreviewDocument getPreviewBarcodeTemplate(const TemplateModel &templateModel,
                                          const QList<BarcodeItemModel> &items);

// Sheets of `itemLinePerPage` lines (10 when absent or 0), "continued..." on all but the last;
// a document without lines is one sheet; on "Roll80" and "Roll57" one strip with every line.
PreviewPages getPreviewInvoiceDesign(const TemplateModel &templateModel, const SaleModel &sale);
PreviewPages getPreviewVoucherTemplate(const TemplateModel &templateModel,
                                       const VoucherModel &voucher);
PreviewPages getPreviewPurchaseVoucherTemplate(const TemplateModel &templateModel,
                                               const PurchaseModel &purchase);
// One 950 high sheet, whatever the paper.
PreviewPages getPreviewJobSheetTemplate(const TemplateModel &templateModel,
                                        const JobSheetModel &jobSheet);

} // namespace TemplateHelper
