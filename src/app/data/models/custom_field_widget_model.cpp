#include "app/data/models/custom_field_widget_model.h"

#include "app/data/json/codec.h"

OptionModel OptionModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    OptionModel m;
    m.label = r.text("label");
    m.value = r.text("value");
    return m;
}

boost::json::object OptionModel::toJson() const
{
    codec::Writer w;
    w.add("label", label).add("value", value);
    return w.take();
}

// Absent flags read as false and absent options as none, so no caller meets a null one.
CustomFieldWidgetModel CustomFieldWidgetModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    CustomFieldWidgetModel m;
    m.id = r.text("_id");
    m.title = r.text("title");
    m.sortIndex = r.whole("sortIndex");
    m.type = r.text("type");
    m.subType = r.text("subType");
    m.ref = r.text("ref");
    m.template_ = r.text("template");
    m.options = r.listOrEmpty<OptionModel>("options");
    m.isRequired = r.flag("isRequired").value_or(false);
    m.isUnique = r.flag("isUnique").value_or(false);
    m.isEncrypted = r.flag("isEncrypted").value_or(false);
    m.defaultValue = r.text("defaultValue");
    m.fixedLength = r.whole("fixedLength");
    m.enabledInFilterMenu = r.flag("enabledInFilterMenu").value_or(false);
    m.showInListView = r.flag("showInListView").value_or(false);
    return m;
}

boost::json::object CustomFieldWidgetModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("title", title)
        .add("sortIndex", sortIndex)
        .add("type", type)
        .add("ref", ref)
        .add("template", template_)
        .add("subType", subType)
        .add("isRequired", std::optional(isRequired))
        .add("isUnique", std::optional(isUnique))
        .add("isEncrypted", std::optional(isEncrypted))
        .add("defaultValue", defaultValue)
        .add("fixedLength", fixedLength)
        .add("enabledInFilterMenu", std::optional(enabledInFilterMenu))
        .add("showInListView", std::optional(showInListView))
        .add("options", options);
    return w.take();
}

// Fails on anything but a JSON array, the text "null" included.
QList<CustomFieldWidgetModel> customFieldWidgetModelsFromJson(std::string_view text)
{
    return codec::listFromJson<CustomFieldWidgetModel>(text);
}
