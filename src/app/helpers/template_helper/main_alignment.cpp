#include "app/helpers/template_helper/main_alignment.h"

using namespace Qt::StringLiterals;

pdf::MainAxisAlignment TemplateHelper::getMainAlignment(const std::optional<QString> &alignment)
{
    if (alignment == u"End"_s)
        return pdf::MainAxisAlignment::end;
    if (alignment == u"Center"_s)
        return pdf::MainAxisAlignment::center;
    if (alignment == u"SpaceBetween"_s)
        return pdf::MainAxisAlignment::spaceBetween;
    if (alignment == u"SpaceAround"_s)
        return pdf::MainAxisAlignment::spaceAround;
    if (alignment == u"SpaceEvenly"_s)
        return pdf::MainAxisAlignment::spaceEvenly;
    return pdf::MainAxisAlignment::start;
}
