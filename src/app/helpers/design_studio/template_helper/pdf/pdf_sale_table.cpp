#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"

namespace design_studio {

pdf::ElementPtr PdfTableHelper::getProductTable(const TemplateWidgetModelV2 &, const SaleModel &,
                                                int, int, int, const QString &, double, bool)
{
    return pdf::sizedBox(0, 0);
}

pdf::ElementPtr PdfTableHelper::taxTable(const TemplateWidgetModelV2 &,
                                         const std::optional<sale_model::TaxData> &, bool, int, int,
                                         int, const QString &)
{
    return pdf::sizedBox(0, 0);
}

} // namespace design_studio
