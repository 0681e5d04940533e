#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"

namespace design_studio {

pdf::ElementPtr PdfTableHelper::getKotTable(const TemplateWidgetModelV2 &, const KotModel &, int,
                                            int, int, const QString &)
{
    return pdf::sizedBox(0, 0);
}

} // namespace design_studio
