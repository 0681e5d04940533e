#include "app/helpers/custom_field_helper.h"

#include "app/helpers/picker_sources.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/form_child_with_title.h"

#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

// The caller's line of `id`, looked up at each change: the list may have grown meanwhile.
DataLine *lineOf(QList<DataLine> *lines, const std::optional<QString> &id)
{
    if (!lines)
        return nullptr;
    for (DataLine &line : *lines) {
        if (line.customFieldId == id)
            return &line;
    }
    return nullptr;
}

} // namespace

std::optional<QString> getValue(const DataLine *line, const std::optional<QString> &defaultValue,
                                bool applyDefaultValue)
{
    if (line && line->value && !line->value->trimmed().isEmpty())
        return line->value;
    if (applyDefaultValue && defaultValue && !defaultValue->trimmed().isEmpty())
        return defaultValue;
    return std::nullopt;
}

bool customFieldHasInput(const std::optional<QString> &type)
{
    static const QStringList withInput{u"text"_s, u"number"_s, u"select"_s};
    return type && withInput.contains(*type);
}

void onChangeCustomFormField(const QString &text, DataLine *line)
{
    if (line && customFieldHasInput(line->customFieldType))
        line->value = text;
}

QWidget *getCustomFieldWidgetForm(const CustomFieldWidgetModel &field, QList<DataLine> *lines,
                                  bool applyDefaultValue, QColor fillColor)
{
    const std::optional<QString> start =
        getValue(lineOf(lines, field.id), field.defaultValue, applyDefaultValue);
    const QString type = field.type.value_or(QString());
    const QString title = field.title.value_or(QString());
    const std::optional<QString> id = field.id;
    QWidget *input = nullptr;

    if (type == u"text"_s || type == u"number"_s) {
        CustomInputFormField::Options options;
        options.initialValue = start.value_or(QString());
        options.required = field.isRequired;
        options.fillColor = fillColor;
        options.autoSelectValueOnFocus = false;
        if (type == u"number"_s)
            options.inputformatter =
                new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s));
        options.onChanged = [lines, id](const QString &text) {
            onChangeCustomFormField(text, lineOf(lines, id));
        };
        input = new CustomInputFormField(std::move(options));
    } else if (type == u"select"_s) {
        QList<DropDownItem> items;
        QString hint;
        if (field.template_ == u"Lead Sources"_s) {
            if (auto *source = provided::find<LeadSourceListSource>()) {
                for (const LeadSourceModel &lead : source->leadSourceList())
                    items.append({lead.id.value_or(QString()), lead.title.value_or(QString())});
            }
            hint = title;
        } else {
            for (const OptionModel &option : field.options)
                items.append({option.value.value_or(QString()), option.label.value_or(QString())});
            hint = u"Select "_s + title;
        }
        CustomDropDownList::Options options;
        options.initialvalue = start;
        options.isRequired = field.isRequired;
        options.fillColor = fillColor;
        input = new CustomDropDownList(
            hint, std::move(items),
            [lines, id](const QString &value, QWidget *) {
                onChangeCustomFormField(value, lineOf(lines, id));
            },
            std::move(options));
    } else {
        auto *empty = new QWidget;
        empty->setObjectName(u"customFieldNone"_s);
        return empty;
    }
    input->setObjectName(u"customFieldInput"_s);
    auto *titled = new FormChildWithTitle(input, title, false);
    titled->setObjectName(u"customField"_s);
    titled->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return titled;
}
