#pragma once

class CustomInputFormField;
class SearchPickerBase;
class TextField;

// Ties a picker's text to a controller's text input both ways, for screens whose state keeps
// the typed name as text (the POS's customer, staff and project names): typing writes the
// input, and a change of the input (a choice, a reset, a loaded bill) shows in the picker.
void followTextField(SearchPickerBase &picker, TextField &field);

// The same for a text input (a form's field bound outside a form: a dialog's freight, a header's
// date): typing writes the field, a change of the field shows in the input.
void followTextField(CustomInputFormField &input, TextField &field);
