#pragma once

#include <QString>

#include <functional>

class CustomInputFormField;
class TextField;

// The inputs of the classic POS's dialogs, each bound both ways to a text field of the
// controller, so what is typed stays when a dialog closes.
namespace pos_fields {

struct Look
{
    QString hint = {};
    bool isStatic = false; // focusable, not editable (a date chosen in its picker)
    bool decimal = false;  // digits and at most one point, as typed
    bool digits = false;   // digits only (a phone, a pincode)
    int lines = 1;
    // Enter runs this instead of moving on (the focus chain's next field).
    std::function<void()> onEnter = {};
    // A press, and Enter when there is no onEnter: the field is activated (a date's picker).
    std::function<void()> onActivated = {};
};

CustomInputFormField *text(TextField &field, Look look);

} // namespace pos_fields
