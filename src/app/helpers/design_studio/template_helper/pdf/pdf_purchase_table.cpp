#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"

namespace design_studio {

pdf::ElementPtr PdfTableHelper::getProductTablePurchase(const TemplateWidgetModelV2 &,
                                                        const PurchaseModel &, int, int, int,
                                                        const QString &, double, bool)
{
    return pdf::sizedBox(0, 0);
}

pdf::ElementPtr PdfTableHelper::taxTablePurchase(const TemplateWidgetModelV2 &,
                                                 const std::optional<sale_model::TaxData> &, bool,
                                                 int, int, int)
{
    return pdf::sizedBox(0, 0);
}

} // namespace design_studio
