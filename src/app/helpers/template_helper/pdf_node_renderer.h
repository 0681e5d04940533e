#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/helpers/template_values/template_document.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QList>

// The version-1 node renderer: one node of a template's `widgetLines` to one element of a PDF
// page. Version-1 nodes keep their settings under generic keys whose meaning depends on the node
// type (`fullWidth` is bold on a text, `borderRadius` the angle of a rotation). Pages are built on
// the worker that writes the document, so the renderer reads only the RenderAssets snapshot and
// the per-page record the builders share with the version-2 renderer:
//   pageIndex, pageCount        where the page stands in the document (HSN pages included);
//   itemLinePerPage             the item slice of a page (10 when the template has none);
//   type, pageFormat            the template type and the paper ("Roll80"/"Roll57" are rolls);
//   itemPageCount               the pages that carry items, 0 on roll paper;
//   hsnLinePerPage              the summary rows of an HSN page;
//   hasHsnPages                 the long-summary flag: the HSN summary has pages of its own;
//   printType                   the copy kind of an invoice ("$printType"), absent elsewhere.
namespace TemplateHelper {

using design_studio::RenderAssets;
using design_studio::RenderPage;

// Throws WrongDocumentError when the document is not of the kind the template type prints
// ("Invoice" a sale, "PurchaseVoucher" a purchase, "Voucher" a voucher, "KOT" a ticket), and
// TemplateError for a table without its style nodes. An unknown font or icon is no error: the
// text prints in the default font, the icon as an empty box. A "$paymentLink" QR code is only
// drawn here, off the UI thread; the builder warns about a missing UPI id before the write.
pdf::ElementPtr getWidgetFromJson(const TemplateWidgetModel &node, const TemplateDocument &document,
                                  const RenderPage &page, const RenderAssets &assets);

// A "flexible" node of an invoice or purchase: shown on every page, on the last item page or on
// the HSN pages as its flags say, otherwise an empty box.
pdf::ElementPtr getFlexChild(const TemplateWidgetModel &node, const TemplateDocument &document,
                             const RenderPage &page, const RenderAssets &assets);

// What the renderer reads of the session for a version-1 tree, taken on the UI thread: values,
// the fonts the texts name, icons, the price-code word and the logo. A font or icon the tree
// names that is not loaded is logged here, once per document.
RenderAssets legacyRenderAssets(const QList<TemplateWidgetModel> &nodes);

} // namespace TemplateHelper
