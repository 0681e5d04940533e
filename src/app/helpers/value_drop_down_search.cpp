#include "app/helpers/value_drop_down_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<TemplateValueModel> valueMember()
{
    return {.look = {.hint = u"Value"_s,
                     .emptyCount = 0,
                     .cap = std::nullopt,
                     .maxHeight = 400,
                     .textAlign = Qt::AlignLeft},
            .display = [](const TemplateValueModel &v) { return v.label; },
            .tile =
                [](const TemplateValueModel &v) {
                    return PickerTile{v.label, v.sample, {}};
                },
            .matches =
                [](const TemplateValueModel &v, QStringView text) {
                    return QStringView(v.label).contains(text, Qt::CaseInsensitive);
                },
            .search = {},
            .same = {}};
}

} // namespace

ValueDropDownSearch::ValueDropDownSearch(QList<TemplateValueModel> catalogue, const QString &value,
                                         std::function<void(const TemplateValueModel &)> onChosen,
                                         PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, valueMember(), std::move(options), parent)
{
    setText(labelOf(catalogue, value));
    setRecords(std::move(catalogue));
    onSelected(std::move(onChosen));
}

QString ValueDropDownSearch::labelOf(const QList<TemplateValueModel> &catalogue, const QString &key)
{
    for (const TemplateValueModel &entry : catalogue) {
        if (entry.key == key)
            return entry.label;
    }
    return key;
}
