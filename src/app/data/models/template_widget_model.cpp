#include "app/data/models/template_widget_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(TemplateWidgetModel);

QList<TemplateWidgetModel> templateWidgetModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TemplateWidgetModel>(text);
}

TemplateWidgetModel templateWidgetModelFromJson(std::string_view text)
{
    const codec::ReadingTree tree(text);
    if (!tree.value().is_object())
        throw codec::ReadError(QString(), QStringLiteral("expected a JSON object"));
    return TemplateWidgetModel::fromJson(tree.value().get_object());
}

std::string templateWidgetModelToJson(const TemplateWidgetModel &node)
{
    return codec::encodeRecord(node);
}
