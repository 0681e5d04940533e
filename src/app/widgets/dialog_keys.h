#pragma once

#include <QString>

#include <functional>

class CustomDialogue;
class DialogFrame;
class QWidget;

// What a form shown in a DialogFrame does with the keys and the frame around it (the "Bill To"
// forms of the selling screens).
namespace dialog_keys {

// The frame `view` is shown in; null while it is in none.
DialogFrame *frameOf(QWidget *view);
// Presses the frame's Save, so a key and the button run the one handler once.
void pressSave(QWidget *view);
// Alt+Enter presses Save and Esc closes the dialog, anywhere inside `view`.
void bindSaveAndEscape(QWidget *view);
// `view` as a box `share` of the window wide (a sheet on a small window) that a press beside
// closes, whose Save closes it and then runs `then`.
CustomDialogue *showWide(const QString &title, QWidget *view, std::function<void()> then,
                         QWidget *context = nullptr, double share = 0.6);

} // namespace dialog_keys
