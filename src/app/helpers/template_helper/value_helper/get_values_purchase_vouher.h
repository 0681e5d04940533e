#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/template_widget_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QString>

#include <optional>

namespace TemplateHelper {
struct PreviewAssets;
}

// The one alignment rule of the version-1 PDF tables: "Left" and "Right" as said, every other
// text (absent included) centred.
class PurchaseTemplateHelper
{
public:
    static pdf::TextAlign getTextAlign(const std::optional<QString> &alignment);
    // The same rule for the cross axis of a product cell's column of lines.
    struct IsProduct
    {};
    static pdf::CrossAxisAlignment getTextAlign(const std::optional<QString> &alignment, IsProduct);

    // The product table of a purchase for one page. `isLastItemPage`: the page is the last that
    // lists items; it takes the tax breakup and the purchase's totals even when HSN pages follow.
    static pdf::ElementPtr getProductTablePurchase(const TemplateWidgetModel &node,
                                                   const PurchaseModel &purchase, int pageIndex,
                                                   int linesPerPage, int pageCount,
                                                   const QString &pageFormat, double fillerHeight,
                                                   bool isLastItemPage,
                                                   const QString &rightToLeftFamily = QString());
    // The same table on the legacy designer's preview, colours read with the designer's rule:
    // no variation lines under a name, the tax breakup of the summary under "Show Tax".
    static pdf::ElementPtr getPreviewProductTablePurchase(
        const TemplateWidgetModel &node, const PurchaseModel &purchase, int pageIndex,
        int linesPerPage, int pageCount, const QString &pageFormat, double fillerHeight,
        bool isLastItemPage, const TemplateHelper::PreviewAssets &assets);
    // One cell of a purchase line (`index` a position of `lines`, the page's lines); serial
    // numbers start at 1 on every page.
    static QString getPurchaseTableValue(const QString &text, const PurchaseModel &purchase,
                                         qsizetype index,
                                         const QList<purchase_model::ItemLine> &lines);
    // The footer of a purchase column: the purchase's totals on the last page, the page's own
    // sums ("Page n Total") on the others.
    static QString getTotalValue(const QString &text, const PurchaseModel &purchase,
                                 bool isLastPage, int pageIndex, int linesPerPage);
};
