#include "app/data/models/custom_field_widget_model.h"

CODEC_RECORD_DEFINE(OptionModel);
CODEC_RECORD_DEFINE(CustomFieldWidgetModel);

QList<CustomFieldWidgetModel> customFieldWidgetModelsFromJson(std::string_view text)
{
    return codec::listFromJson<CustomFieldWidgetModel>(text);
}
