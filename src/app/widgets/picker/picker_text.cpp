#include "app/widgets/picker/picker_text.h"

#include "app/core/form_field.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/picker/search_picker_base.h"

#include <QPointer>

void followTextField(SearchPickerBase &picker, TextField &field)
{
    if (picker.text() != field.value())
        picker.setText(field.value());
    // Each connection lives as long as its receiver: the field may outlive the picker and the
    // other way round.
    QObject::connect(&field, &FieldBase::valueChanged, &picker, [&picker, &field] {
        if (picker.text() != field.value())
            picker.setText(field.value());
    });
    QObject::connect(&picker, &SearchPickerBase::textEdited, &field,
                     [&field](const QString &text) { field.setValue(text); });
}

void followTextField(CustomInputFormField &input, TextField &field)
{
    if (input.text() != field.value())
        input.setText(field.value());
    QObject::connect(&field, &FieldBase::valueChanged, &input, [&input, &field] {
        if (input.text() != field.value())
            input.setText(field.value());
    });
    QObject::connect(&input, &CustomInputFormField::textChanged, &field,
                     [&field](const QString &text) { field.setValue(text); });
}
