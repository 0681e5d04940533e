#include "app/data/models/template_widget_model_v2.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(TemplateWidgetModelV2);

QList<TemplateWidgetModelV2> templateWidgetModelsV2FromJson(std::string_view text)
{
    return codec::listFromJson<TemplateWidgetModelV2>(text);
}

TemplateWidgetModelV2 templateWidgetModelV2FromJson(std::string_view text)
{
    const codec::ReadingTree tree(text);
    if (!tree.value().is_object())
        throw codec::ReadError(QString(), QStringLiteral("expected a JSON object"));
    return TemplateWidgetModelV2::fromJson(tree.value().get_object());
}

std::string templateWidgetModelV2ToJson(const TemplateWidgetModelV2 &node)
{
    return codec::encodeRecord(node);
}
