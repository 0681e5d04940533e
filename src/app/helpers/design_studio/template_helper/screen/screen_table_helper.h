#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QString>

#include <optional>

// The tables of the design studio's preview: a sale's, a purchase's and a voucher's lines on one
// preview page, and the HSN/SAC summaries of sales and purchases. Each call builds the table of
// one page from its arguments; the colour texts go through the studio's rule, and a colour key
// the template leaves out draws as the print draws it.
namespace design_studio {

class ScreenTableHelper
{
public:
    // Header, the page's lines (every line on "Roll80" and "Roll57"), a filler or the tax lines
    // on the last page, and the page's or the sale's totals.
    static pdf::ElementPtr getScreenProductTable(const TemplateWidgetModelV2 &node,
                                                 const SaleModel &sale, int pageIndex,
                                                 int itemLinePerPage, int pageCount,
                                                 const QString &pageFormat, double fillerHeight,
                                                 bool isLastPage, const ScreenAssets &assets);
    static pdf::ElementPtr getScreenProductTablePurchase(const TemplateWidgetModelV2 &node,
                                                         const PurchaseModel &purchase,
                                                         int pageIndex, int itemLinePerPage,
                                                         int pageCount, const QString &pageFormat,
                                                         double fillerHeight, bool isLastPage,
                                                         const ScreenAssets &assets);
    // The page's transaction lines, then, but for a journal, the first line again.
    static pdf::ElementPtr getScreenProductTableVoucher(const TemplateWidgetModelV2 &node,
                                                        const VoucherModel &voucher, int pageIndex,
                                                        int itemLinePerPage,
                                                        const QString &pageFormat,
                                                        const ScreenAssets &assets);
    // The summary rows of summary page `pageIndex` − `itemPageCount` and the document's totals.
    static pdf::ElementPtr taxTableScreen(const TemplateWidgetModelV2 &node,
                                          const std::optional<sale_model::TaxData> &taxData,
                                          bool isLocal, int pageIndex, int itemPageCount,
                                          int hsnLinePerPage, const ScreenAssets &assets);
    static pdf::ElementPtr taxTableScreenPurchase(const TemplateWidgetModelV2 &node,
                                                  const std::optional<sale_model::TaxData> &taxData,
                                                  bool isLocal, int pageIndex, int itemPageCount,
                                                  int hsnLinePerPage, const ScreenAssets &assets);
};

} // namespace design_studio
