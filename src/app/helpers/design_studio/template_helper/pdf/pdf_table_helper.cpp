#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"

using namespace Qt::StringLiterals;

namespace design_studio {

pdf::TextAlign PdfTableHelper::getTextAlign(const std::optional<QString> &alignment)
{
    if (alignment == u"Left"_s)
        return pdf::TextAlign::left;
    if (alignment == u"Right"_s)
        return pdf::TextAlign::right;
    return pdf::TextAlign::center;
}

pdf::CrossAxisAlignment PdfTableHelper::getCellPlacement(const std::optional<QString> &alignment)
{
    if (alignment == u"Left"_s)
        return pdf::CrossAxisAlignment::start;
    if (alignment == u"Right"_s)
        return pdf::CrossAxisAlignment::end;
    return pdf::CrossAxisAlignment::center;
}

} // namespace design_studio
