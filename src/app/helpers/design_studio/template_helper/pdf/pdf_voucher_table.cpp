#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"

namespace design_studio {

pdf::ElementPtr PdfTableHelper::getVoucherTable(const TemplateWidgetModelV2 &, const VoucherModel &,
                                                int, int, int, const QString &, double, bool)
{
    return pdf::sizedBox(0, 0);
}

} // namespace design_studio
