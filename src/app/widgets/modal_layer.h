#pragma once

class QDialog;
class QWidget;

// A modal surface drawn inside its window rather than as a window of its own: a child of the
// window that covers it and follows its size, its dimmed veil painted by the window itself. A
// window of its own that is see-through only shows the page around it dimmed where a
// compositor runs; under a plain X server the page turns black. As a layer of the window:
//   - it stands above everything in the window, so a press beside its box reaches its veil;
//   - the keyboard stays inside the top layer: Tab and Backtab go round its controls, and a
//     page underneath that takes the focus (a list loaded late) gives it back at once;
//   - the window's own shortcuts (those of the pages underneath) wait while a layer is open;
//   - once it has gone, the focus goes back to where it was before it opened.
namespace modal_layer {

// Makes `surface` a layer of `host` (its window); undone when the surface is deleted.
void attach(QWidget *surface, QWidget *host);
// The open layer on top in `window`, or null.
QWidget *topIn(const QWidget *window);
// The surface `widget` is shown in: the nearest dialog around it, a layer or a window of its
// own; null outside one.
QDialog *surfaceOf(const QWidget *widget);
// What the focus of `widget` moves within: its surface, else its window.
QWidget *scopeOf(const QWidget *widget);
// Gives the focus to the control after (or before) `from` inside `scope` that takes Tab,
// going round; false when there is none.
bool focusNext(QWidget *scope, QWidget *from, bool forward);

} // namespace modal_layer
