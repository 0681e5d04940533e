#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/data/models/voucher_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QString>

#include <optional>

// The tables of version-2 page templates: item tables of sales, purchases, vouchers, job sheets
// and kitchen tickets, and the HSN/SAC tax summaries. Each call builds the table of one page as a
// fresh element tree from its arguments alone, and keeps nothing: the right-to-left lines of an
// Arabic header print in `rightToLeftFamily`, the family the document's snapshot registered
// (the writer's default when empty), never in a font looked up while the pages are written.
namespace design_studio {

class PdfTableHelper
{
public:
    // The item table of a sale on page `pageNo` (from 0): header, the page's item lines, a tax
    // block (last page or roll) or a filler row `fillerHeight` high, round-off and totals.
    static pdf::ElementPtr getProductTable(const TemplateWidgetModelV2 &node, const SaleModel &sale,
                                           int pageNo, int perPageCount, int pageCount,
                                           const QString &pageFormat, double fillerHeight,
                                           bool isLastPage,
                                           const QString &rightToLeftFamily = QString());

    // The HSN/SAC summary of a sale: a compact table on "Roll80"/"Roll57", otherwise a header
    // table over the rows of summary page `pageNo` − `itemPageCount`. `isLocal`: the tax splits
    // into central and state halves.
    static pdf::ElementPtr taxTable(const TemplateWidgetModelV2 &node,
                                    const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                                    int pageNo, int itemPageCount, int hsnLinePerPage,
                                    const QString &pageFormat);

    // The item table of a purchase (or purchase return), paged like the sale's.
    static pdf::ElementPtr getProductTablePurchase(const TemplateWidgetModelV2 &node,
                                                   const PurchaseModel &purchase, int pageNo,
                                                   int perPageCount, int pageCount,
                                                   const QString &pageFormat, double fillerHeight,
                                                   bool isLastPage,
                                                   const QString &rightToLeftFamily = QString());

    // The HSN/SAC summary of a purchase (one layout for every format).
    static pdf::ElementPtr taxTablePurchase(const TemplateWidgetModelV2 &node,
                                            const std::optional<sale_model::TaxData> &taxData,
                                            bool isLocal, int pageNo, int itemPageCount,
                                            int hsnLinePerPage);

    // The transaction lines of a payment, receipt or journal voucher on page `pageNo`.
    static pdf::ElementPtr
    getVoucherTable(const TemplateWidgetModelV2 &node, const VoucherModel &voucher, int pageNo,
                    int perPageCount, int pageCount, const QString &pageFormat, double fillerHeight,
                    bool isLastPage, const QString &rightToLeftFamily = QString());

    // The customer's complaints of a job sheet, one row per complaint between commas.
    static pdf::ElementPtr getJobSheetTable(const TemplateWidgetModelV2 &node,
                                            const JobSheetModel &jobSheet, int pageNo,
                                            int perPageCount, int pageCount,
                                            const QString &pageFormat, double fillerHeight,
                                            bool isLastPage,
                                            const QString &rightToLeftFamily = QString());

    // The order items of a kitchen ticket on page `pageNo` (every item on a roll).
    static pdf::ElementPtr getKotTable(const TemplateWidgetModelV2 &node, const KotModel &kot,
                                       int pageNo, int perPageCount, int pageCount,
                                       const QString &pageFormat,
                                       const QString &rightToLeftFamily = QString());

    // A column's alignment word as a text alignment: "Left", "Right", anything else centred.
    static pdf::TextAlign getTextAlign(const std::optional<QString> &alignment);
    // The same word as the placement of a cell's lines across the cell.
    static pdf::CrossAxisAlignment getCellPlacement(const std::optional<QString> &alignment);
};

} // namespace design_studio
