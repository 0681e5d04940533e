#include "app/helpers/design_studio/template_helper/pdf/hsn_table.h"
#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"
#include "app/helpers/template_helper/preview_tables.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace legacy_preview_tax {

// The summary's look on the preview: thin black lines everywhere, the central and the state
// columns whatever the split, every text black and 10 high but the header's, which wears the
// header style of the table drawn before it in this preview.
design_studio::HsnPageLook previewLook(const TemplateHelper::PreviewAssets &assets)
{
    const SharedTableStyles &shared = sharedTableStyles();
    const TemplateWidgetModel &head = shared.taxTableHeadStyle;
    const pdf::BorderSide thin{1, Qt::black};
    design_studio::HsnPageLook look;
    look.amount = formatting::twoDecimals;
    look.codeShare = 3;
    look.keepsStateColumns = true;
    look.headerLines = thin;
    // Before any table has set a fill, the header is white like the rest of the sheet.
    look.headerFill = assets.colour(head.fillColor, Qt::white);
    look.headerText.size = head.size.value_or(10);
    look.headerText.color = assets.colour(head.color, Qt::black);
    look.headerText.bold = shared.taxTableHeadBold.value_or(false);
    look.localTaxTitleLines = thin;
    look.integratedTaxTitleLines = thin;
    look.bodyLines = thin;
    look.itemText.size = 10;
    look.totalTitle = u"Total"_s;
    look.totalTitleBold = true;
    look.totalPadding = QMarginsF(3, 0, 3, 0);
    return look;
}

pdf::ElementPtr summary(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                        int pageNumber, int itemPageCount, int hsnLinePerPage,
                        const TemplateHelper::PreviewAssets &assets)
{
    return design_studio::hsnPageTable(
        design_studio::taxTableWindow(taxData, pageNumber, itemPageCount,
                                      hsnLinePerPage > 0 ? hsnLinePerPage : 10, false),
        taxData, isLocal, previewLook(assets));
}

} // namespace legacy_preview_tax

pdf::ElementPtr TemplateHelper::taxTablePreview(const std::optional<sale_model::TaxData> &taxData,
                                                bool isLocal, int pageNumber, int itemPageCount,
                                                int hsnLinePerPage, const PreviewAssets &assets)
{
    return legacy_preview_tax::summary(taxData, isLocal, pageNumber, itemPageCount, hsnLinePerPage,
                                       assets);
}

pdf::ElementPtr
TemplateHelper::taxTablePreviewPurchase(const std::optional<sale_model::TaxData> &taxData,
                                        bool isLocal, int pageNumber, int itemPageCount,
                                        int hsnLinePerPage, const PreviewAssets &assets)
{
    return legacy_preview_tax::summary(taxData, isLocal, pageNumber, itemPageCount, hsnLinePerPage,
                                       assets);
}
