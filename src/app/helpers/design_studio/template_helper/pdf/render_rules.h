#pragma once

// The decisions both node renderers (version 1 and version 2) take alike about a page of a
// document, whatever keys their nodes keep: which record a page reads, the blank under a table,
// the share of a flexible tax table, which HSN summary a page shows, and what of the session a
// tree needs (fonts, icons, the UPI id of a payment QR code). Each lives here once, so a fix
// reaches both versions.

#include "app/data/models/template_model.h"
#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"

#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <optional>

namespace design_studio::render_rules {

// The record a page of the template type reads: the document for its own type, a stand-in for
// any other (the sample sale and purchase, an empty voucher, ticket or job sheet). A document of
// another kind than the type's own is a WrongDocumentError.
const SaleModel &saleOf(const TemplateDocument &document, const RenderPage &page);
const PurchaseModel &purchaseOf(const TemplateDocument &document, const RenderPage &page);
const VoucherModel &voucherOf(const TemplateDocument &document, const RenderPage &page);
const KotModel &kotOf(const TemplateDocument &document, const RenderPage &page);
const JobSheetModel &jobSheetOf(const TemplateDocument &document, const RenderPage &page);

bool hasGstType(const std::optional<QString> &gstType);
// The one page a version-1 job sheet is drawn on, printed or previewed: page 1 of 1 that carries
// no item pages, no lines a page and no summary.
RenderPage jobSheetPage(const TemplateModel &templateModel);

// The page that carries the last item lines, and the HSN summary pages after it.
bool isLastItemPage(const RenderPage &page);
bool isAfterItemPages(const RenderPage &page);

// The blank a table leaves under its lines on a page that is not full: 23 points for each line
// the page still has room for, never below 0. The lines are the whole document's (a sale's or
// purchase's items, a voucher's transactions, a ticket's items), so a document longer than a
// page gets none; a job sheet counts the complaints of the page itself, so its last page is
// filled down to the footer too.
double fillerHeight(const TemplateDocument &document, const RenderPage &page);

// The flex factor of a flexible node: `flex`, but none for a tax table of a document without a
// GST type, which would otherwise keep an empty share of the page.
int flexFactor(bool holdsTaxTable, const std::optional<qint64> &flex,
               const TemplateDocument &document, const RenderPage &page);

// An HSN summary a node draws on a page: the sale's or the purchase's, split into central and
// state halves or not, and the page number its window of summary rows is taken at.
struct SummaryTable
{
    enum class Of { nothing, sale, purchase };
    Of of = Of::nothing;
    const std::optional<sale_model::TaxData> *taxData = nullptr;
    bool isLocal = false;
    int pageArgument = 0;
};

// A "taxTable" node: the sale's summary on the pages after an invoice's items, or on the last
// item page of a sale with a GST type; otherwise the purchase's on its last item page when it
// has one. The page count is the page argument, so a document with summary pages of its own
// shows a table without rows there.
SummaryTable taxTableNode(const TemplateDocument &document, const RenderPage &page);
// A "table" node on a page after the items: the purchase's summary for a purchase, the sale's
// otherwise, at this page's window.
SummaryTable summaryPage(const TemplateDocument &document, const RenderPage &page);

// What a template tree needs of the session beyond its values: the fonts its texts name, whether
// a text names none, the icons it draws, and the GST breakups that lack a style node.
struct NamedAssets
{
    QSet<QString> fonts;
    bool unnamedFont = false;
    QSet<QString> icons;
    int breakupsWithoutStyle = 0;
};
NamedAssets namedAssets(const QList<TemplateWidgetModel> &nodes);
NamedAssets namedAssets(const QList<TemplateWidgetModelV2> &nodes);

// The session's part of a document's snapshot, taken on the UI thread, for what its tree names.
// Logged once for the document: a font that is not loaded (its texts print in the default
// font), a text that names none, a GST breakup without its styles (it prints in the default
// style).
RenderAssets assetsFor(const NamedAssets &named, const QList<ExternalImage> &cachedImages);

// The style node of a GST breakup (the "titleStyle" or the "valueStyle"), or a blank node, which
// draws in every default, when the designer left it out.
const TemplateWidgetModel &breakupStyle(const TemplateWidgetModel &node, QStringView type);
const TemplateWidgetModelV2 &breakupStyle(const TemplateWidgetModelV2 &node, QStringView type);

inline const QList<TemplateWidgetModel> &childrenOf(const TemplateWidgetModel &node)
{
    return node.children;
}
const QList<TemplateWidgetModelV2> &childrenOf(const TemplateWidgetModelV2 &node);

// Whether the tree holds a QR code of the payment link, which needs the business's UPI id.
template<typename Node>
bool hasPaymentLinkQr(const QList<Node> &nodes)
{
    return std::ranges::any_of(nodes, [](const Node &node) {
        return (node.type == u"qrcode" && node.value == u"$paymentLink") ||
               hasPaymentLinkQr(childrenOf(node));
    });
}

} // namespace design_studio::render_rules
