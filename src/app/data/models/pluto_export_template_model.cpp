#include "app/data/models/pluto_export_template_model.h"

CODEC_RECORD_DEFINE(PlutoExportTemplateModel);

QList<PlutoExportTemplateModel> plutoExportTemplateModelFromJson(std::string_view text)
{
    return codec::listFromJson<PlutoExportTemplateModel>(text);
}

std::string plutoExportTemplateModelToJson(const QList<PlutoExportTemplateModel> &layouts)
{
    return codec::listToJson(layouts);
}
