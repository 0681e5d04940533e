#pragma once

#include <QString>

class CancelButton;
class QHBoxLayout;
class QWidget;
class SaveButton;

// The Save and Cancel buttons of the shared frames and questions (side
// panels, confirmations, the multi-select panel): the button set's SaveButton and CancelButton,
// made in one place so that every frame gets the same look and the same busy state. Connect to
// IconButtonV2::tapped (not QAbstractButton::clicked) to have a busy Save refuse presses.
namespace dialog_buttons {

// The confirming action, in its expanded form: it takes the width its row gives it and the
// shared button's height (a frame may set another height).
SaveButton *makeSaveButton(const QString &title, QWidget *parent);
// The action that backs out, expanded like makeSaveButton. It runs nothing of its own: the
// frame decides what Cancel does.
CancelButton *makeCancelButton(const QString &title, QWidget *parent);

// The "No" and "Yes" pair of the questions, each at most 200 by 40, side by side in a row the
// caller adds to its column.
struct YesNoRow
{
    QHBoxLayout *row;
    CancelButton *no;
    SaveButton *yes;
};
YesNoRow makeYesNoRow(QWidget *parent);

} // namespace dialog_buttons
