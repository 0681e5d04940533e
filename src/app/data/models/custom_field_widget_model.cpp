#include "app/data/models/custom_field_widget_model.h"

CODEC_RECORD_DEFINE(OptionModel);
CODEC_RECORD_DEFINE(CustomFieldWidgetModel);
