#pragma once

#include <QWidget>

class CancelButton;
class CustomDialogue;
class CustomInputFormField;
class DayRegisterController;
class SaveButton;

// The body of the "Open Day Register" and "Close Day Register" dialogs: the balance caption and
// field, bound to the controller's opening or closing text, over "Cancel" and "Save". Save
// closes the dialog with a value; the dialog's callback then runs the controller's handler.
class DayRegisterBalanceView : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { open, close };

    DayRegisterBalanceView(Kind kind, DayRegisterController &controller, QWidget *parent = nullptr);

    CustomInputFormField *balanceField() const { return m_field; }
    CancelButton *cancelButton() const { return m_cancel; }
    SaveButton *saveButton() const { return m_save; }

private:
    CustomInputFormField *m_field;
    CancelButton *m_cancel;
    SaveButton *m_save;
};

// What the POS screens call when a new sale finds no open register, and from their "Close"
// button. The dialog binds to the day register controller of the screen that is open, or to
// one made for the dialogs, which lives on (with what was typed) until the session's
// controllers are cleared. Returns the dialog, already open, over `context`'s window.
CustomDialogue *showOpenDayRegisterDialog(QWidget *context = nullptr);
CustomDialogue *showCloseDayRegisterDialog(QWidget *context = nullptr);
