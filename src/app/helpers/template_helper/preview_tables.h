#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/template_widget_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QString>

#include <optional>

// The tables of the legacy designer's preview: a sale's and a voucher's lines on one preview page
// (the purchase's are PurchaseTemplateHelper::getPreviewProductTablePurchase) and the HSN/SAC
// summaries of sales and purchases. Each call builds the table of one page from its arguments,
// colours read with the designer's rule. Every item table records its header and item styles
// for the summary drawn after it in the same preview (SharedTableStyles).
namespace TemplateHelper {

// Header, the page's lines (every line on "Roll80" and "Roll57"), the tax lines on the last item
// page when the table shows tax or a filler row, and the totals of the page or of the sale.
pdf::ElementPtr getPreviewProductTable(const TemplateWidgetModel &node, const SaleModel &sale,
                                       int pageIndex, int itemLinePerPage, int pageCount,
                                       const QString &pageFormat, double fillerHeight,
                                       bool isLastItemPage, const PreviewAssets &assets);

// The page's transaction lines, then, but for a journal, the voucher's closing row.
pdf::ElementPtr getPreviewProductTableVoucher(const TemplateWidgetModel &node,
                                              const VoucherModel &voucher, int pageIndex,
                                              int itemLinePerPage, const QString &pageFormat,
                                              const PreviewAssets &assets);

// The summary rows of summary page `pageNumber` − `itemPageCount` under a header in the styles
// of the table drawn before it, and the document's totals. `isLocal`: split into central and
// state halves; otherwise the whole tax stands under the central columns and the state ones
// stay empty.
pdf::ElementPtr taxTablePreview(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                                int pageNumber, int itemPageCount, int hsnLinePerPage,
                                const PreviewAssets &assets);
pdf::ElementPtr taxTablePreviewPurchase(const std::optional<sale_model::TaxData> &taxData,
                                        bool isLocal, int pageNumber, int itemPageCount,
                                        int hsnLinePerPage, const PreviewAssets &assets);

} // namespace TemplateHelper
