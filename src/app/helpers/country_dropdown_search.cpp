#include "app/helpers/country_dropdown_search.h"

#include "app/core/form_field.h"
#include "app/utils/constants.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

PickerMember<QString> nameMember(QString hint)
{
    return {.look = {.hint = std::move(hint),
                     .emptyCount = 0,
                     .cap = std::nullopt,
                     .width = OverlayWidth::own,
                     .focus = FocusHandOver::toNextWhenGiven},
            .display = [](const QString &name) { return name; },
            .tile =
                [](const QString &name) {
                    return PickerTile{name, {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

// The picker shows what the field holds, also when the controller fills or clears it.
void follow(SearchPickerBase *picker, TextField &field)
{
    picker->setText(field.value());
    QObject::connect(&field, &FieldBase::valueChanged, picker, [picker, &field] {
        if (picker->text() != field.value())
            picker->setText(field.value());
    });
}

} // namespace

CountryDropDownSearch::CountryDropDownSearch(TextField &field, QStringList countries,
                                             std::function<void()> onChanged, PickerOptions options,
                                             QWidget *parent)
    : SearchPicker(PickerKind::list, nameMember(u"Select Country"_s), std::move(options), parent)
{
    setRecords(std::move(countries));
    follow(this, field);
    onSelected([guarded = QPointer<TextField>(&field), onChanged](const QString &name) {
        if (!guarded)
            return;
        guarded->setValue(name);
        if (onChanged)
            onChanged();
    });
}

StateDropdownSearch::StateDropdownSearch(TextField &state, TextField &stateCode,
                                         PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, nameMember(u"Select State"_s), std::move(options), parent)
{
    setRecords(indianStateList().values());
    follow(this, state);
    onSelected([name = QPointer<TextField>(&state),
                code = QPointer<TextField>(&stateCode)](const QString &chosen) {
        if (name)
            name->setValue(chosen);
        if (code)
            code->setValue(stateCodeOf(chosen));
    });
}

QString StateDropdownSearch::stateCodeOf(const QString &name)
{
    const QMap<QString, QString> &states = indianStateList();
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return {};
}
