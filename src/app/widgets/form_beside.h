#pragma once

#include <functional>

class FieldBase;
class FormView;
class IconButtonV2;
class QString;
class QWidget;

namespace ui {
// A control at the right of a form field's editor (the phone's search button, a picker's "+"),
// after any put there before; the bottoms line up. Nothing for a field the form does not show.
void addBeside(FormView *form, const FieldBase *field, QWidget *widget);
// The square outlined icon button such a control usually is (a calendar, a clock, a search), as
// tall as the field's editor.
IconButtonV2 *besideButton(const QString &name, const QString &icon, std::function<void()> tap);
} // namespace ui
