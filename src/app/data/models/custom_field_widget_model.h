#pragma once

#include "app/data/json/codec.h"

// One choice of a "select" custom field.
struct OptionModel
{
    std::optional<QString> label; // the caption shown
    std::optional<QString> value; // the value stored

    template<typename M = OptionModel>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("label", &M::label), codec::field("value", &M::value));
    }
    CODEC_RECORD(OptionModel);
};

// A form field the business defines for job sheets, CRM pipelines, CRM contacts or sales
// quotations; the form screens build their inputs from it. Absent flags read as false and
// absent options as none, so no caller meets a null one.
struct CustomFieldWidgetModel
{
    std::optional<QString> id;
    std::optional<QString> title; // the field's caption
    std::optional<qint64> sortIndex;
    // "text", "textarea", "number" or "select".
    std::optional<QString> type;
    std::optional<QString> subType;
    // The form: "crmPipeline", "crmContact", "jobSheet" or "saleQuotation".
    std::optional<QString> ref;
    // "template" on the wire (a C++ keyword here). For a "select" field: "Custom" (options of
    // its own) or "Lead Sources" (the business's lead sources).
    std::optional<QString> template_;
    QList<OptionModel> options;
    bool isRequired = false;
    bool isUnique = false;
    bool isEncrypted = false;
    std::optional<QString> defaultValue;
    std::optional<qint64> fixedLength;
    bool enabledInFilterMenu = false;
    bool showInListView = false;

    template<typename M = CustomFieldWidgetModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(
            field("_id", &M::id), field("title", &M::title), field("sortIndex", &M::sortIndex),
            field("type", &M::type), field("ref", &M::ref), field("template", &M::template_),
            field("subType", &M::subType), field("isRequired", &M::isRequired, no),
            field("isUnique", &M::isUnique, no), field("isEncrypted", &M::isEncrypted, no),
            field("defaultValue", &M::defaultValue), field("fixedLength", &M::fixedLength),
            field("enabledInFilterMenu", &M::enabledInFilterMenu, no),
            field("showInListView", &M::showInListView, no),
            field("options", &M::options, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(CustomFieldWidgetModel);
};

// Fails on anything but a JSON array, the text "null" included.
QList<CustomFieldWidgetModel> customFieldWidgetModelsFromJson(std::string_view text);
