#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The Save and Cancel (and Reset and Filter) buttons of the shared frames and questions (side
// panels, confirmations, the multi-select panel). Each is made in exactly one place, so that the
// frames switch to the shared button set's SaveButton and CancelButton by changing these two
// functions only.
namespace dialog_buttons {

// The plug-in point of the shared SaveButton: the confirming action, filled in the primary colour.
QPushButton *makeSaveButton(const QString &title, QWidget *parent);
// The plug-in point of the shared CancelButton: the action that backs out, outlined.
QPushButton *makeCancelButton(const QString &title, QWidget *parent);

// The plug-in points of the shared ResetButton and FilterButton of the filter panels.
QPushButton *makeResetButton(QWidget *parent);
QPushButton *makeFilterButton(const QString &title, QWidget *parent);

// A busy Save button shows a spinner in place of its title and ignores presses.
void setSaveButtonBusy(QPushButton *button, bool busy);
bool isSaveButtonBusy(const QPushButton *button);

} // namespace dialog_buttons
