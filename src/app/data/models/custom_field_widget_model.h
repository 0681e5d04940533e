#pragma once

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

// One choice of a "select" custom field.
struct OptionModel
{
    std::optional<QString> label; // the caption shown
    std::optional<QString> value; // the value stored

    static OptionModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const OptionModel &) const = default;
};

// A form field the business defines for job sheets, CRM pipelines, CRM contacts or sales
// quotations; the form screens build their inputs from it.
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

    static CustomFieldWidgetModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const CustomFieldWidgetModel &) const = default;
};

QList<CustomFieldWidgetModel> customFieldWidgetModelsFromJson(std::string_view text);
