#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/utils/pdf/pdf_document.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the version-2 documents other than the invoice are cut into pages, and the page each of
// them prints on. The builders add the pages these say and hand the counts to the renderer.
namespace design_studio {

// A voucher: `itemLinePerPage` transaction lines a page, never summary pages. A voucher without
// lines still prints its header and total on one page.
InvoicePaging voucherPaging(const TemplateModel &templateModel, const VoucherModel &voucher);

// A purchase: the invoice's paging over the purchase's lines and HSN summary rows.
InvoicePaging purchasePaging(const TemplateModel &templateModel, const PurchaseModel &purchase);

// A kitchen ticket: one roll page on "Roll80" and "Roll57"; on any other format one roll page per
// `itemLinePerPage` items, at least one, so a ticket without items still shows its header.
InvoicePaging kotPaging(const TemplateModel &templateModel, const KotModel &kot);
// A ticket always prints on a roll: 57 mm for "Roll57", 80 mm for anything else. The single page
// of the roll formats has the wider right margin, the paged ones `margin` on all sides.
pdf::PageFormat kotPageFormat(const TemplateModel &templateModel);

// The customer's complaints, one a piece of the text cut at every ","; an absent text is one
// empty piece, and so is the text between two commas.
QStringList jobSheetComplaints(const JobSheetModel &jobSheet);

struct JobSheetPaging
{
    int itemLinePerPage = 10;
    int complaintCount = 1;
    // One page for every `itemLinePerPage` complaints, so none is lost.
    int pageCount = 1;
};

JobSheetPaging jobSheetPaging(const TemplateModel &templateModel, const JobSheetModel &jobSheet);

// The page of a voucher, purchase or job sheet: the template's format with `margin` points on
// every side.
pdf::PageFormat pagedFormat(const TemplateModel &templateModel);
// The single page of a voucher or purchase on a roll: its right margin 25 points wider.
pdf::PageFormat rollFormat(const TemplateModel &templateModel);

// The blank a table leaves under its lines on a page that is not full, 23 points a missing
// line; nothing when the lines fill the page or overflow it.
double fillerHeight(int itemLinePerPage, qsizetype lineCount);

} // namespace design_studio
