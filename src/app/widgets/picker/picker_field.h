#pragma once

#include "app/core/form_field.h"
#include "app/widgets/input_decoration.h"
#include "app/widgets/picker/search_picker.h"

#include <QPointer>

#include <concepts>
#include <memory>
#include <tuple>
#include <utility>

// Ties a picker to a form's record field both ways: a choice sets the field's value, and a
// value loaded or set into the field shows as the picker's text. The field holds the truth: text
// typed over a chosen record no longer names it, so the field empties (a required field then
// says so) until a record is chosen again. A hint of the field replaces the picker's own.
template<typename R>
void attachPicker(PickerField<R> &field, SearchPicker<R> &picker)
{
    // While the binding itself empties the field, the picker keeps the text being typed.
    auto typing = std::make_shared<bool>(false);
    const auto show = [&field, &picker, typing] {
        if (*typing)
            return;
        if (!field.value())
            picker.clearChosen();
        else if (picker.chosenRecord() != field.value() || picker.text() != field.displayText())
            picker.setChosen(*field.value());
    };
    show();
    if (!field.hint().isEmpty()) {
        InputDecoration decoration = picker.box()->decoration();
        decoration.hintText = field.hint();
        picker.box()->setDecoration(std::move(decoration));
    }
    // The field may go before the picker (a controller deleted ahead of its view), and the other
    // way round; each connection lives as long as its receiver.
    picker.onChosenForField([guarded = QPointer<PickerField<R>>(&field)](const R &record) {
        if (guarded)
            guarded->setValue(record);
    });
    QObject::connect(&field, &FieldBase::valueChanged, &picker, show);
    QObject::connect(&picker, &SearchPickerBase::textEdited, &field,
                     [&field, typing](const QString &text) {
                         if (!field.value() || text == field.displayText())
                             return;
                         *typing = true;
                         field.setValue(std::nullopt);
                         *typing = false;
                     });
}

// Makes `field`'s editor in every form that shows it a new `Picker`, built from `args` (copied
// for each form) and tied to the field by attachPicker. One line for a screen's author:
//
//     PickerField<AccountModel> customer{u"Customer"_s, accountName, rule::required};
//     bindPicker<CustomerDropDownSearch>(customer, QStringList{u"sundry-debtors"_s});
//
// FormView gives the picker the form's error text, read-only state, Enter and Tab chain and
// small-screen look, as it does a text field.
template<typename Picker, typename R, typename... Args>
requires std::derived_from<Picker, SearchPicker<R>> &&
    std::constructible_from<Picker, const Args &...>
void bindPicker(PickerField<R> &field, Args... args)
{
    field.setEditorFactory([made = std::make_tuple(std::move(args)...)](PickerField<R> &bound) {
        Picker *picker = std::apply([](const auto &...a) { return new Picker(a...); }, made);
        attachPicker<R>(bound, *picker);
        return picker;
    });
}
