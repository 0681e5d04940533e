#pragma once

class CustomDialogue;
class QWidget;

// What the POS screens call when a new sale finds no open register, and from their "Close"
// button: the balance, from 0 each time, over Cancel and Save. Save closes the dialog, then
// opens or closes the till. The dialog keeps its balance itself, so nothing typed outlives it.
// Returns the dialog, already open, over `context`'s window.
CustomDialogue *showOpenDayRegisterDialog(QWidget *context = nullptr);
CustomDialogue *showCloseDayRegisterDialog(QWidget *context = nullptr);
