#pragma once

class FieldBase;
class FormView;
class QWidget;

namespace ui {
// A control at the right of a form field's editor (the phone's search button, a picker's "+"),
// after any put there before; the bottoms line up. Nothing for a field the form does not show.
void addBeside(FormView *form, const FieldBase *field, QWidget *widget);
} // namespace ui
