#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class CustomDialogue;
class DialogFrame;
class QWidget;

// The keys of a dialog, a sheet or an entry screen, bound in one place: Alt+Enter saves, Esc
// leaves, whichever field inside has the focus; and what a form shown in a DialogFrame does with
// the frame around it (the "Bill To" forms of the selling screens).
namespace dialog_keys {

// Alt+Enter, on either Enter key, anywhere inside `scope` runs `save`.
void onSave(QWidget *scope, std::function<void()> save);
// Esc anywhere inside `scope` runs `leave` (a dialog that a press beside does not close).
void onEscape(QWidget *scope, std::function<void()> leave);
// A key of the screen's own (PageUp for the cash drawer, Alt+C for a cash sale) anywhere inside
// `scope`; a dialog over it is a window of its own and keeps its keys to itself.
void onKey(QWidget *scope, const QKeySequence &keys, std::function<void()> act);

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
