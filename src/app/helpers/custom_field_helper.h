#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/stage_item_model.h"

#include <QColor>
#include <QList>

#include <optional>

class QWidget;

using stage_item_model::DataLine;

// The input of one business-defined field, bound to the caller's value lines (`lines`, which
// must outlive the input and hold a line for the field before it is built: what is typed into a
// field without one is not kept). Filter panels pass `applyDefaultValue` false so that a filter
// starts empty. A type without an input ("textarea" among them) gives an empty box.
QWidget *getCustomFieldWidgetForm(const CustomFieldWidgetModel &field, QList<DataLine> *lines,
                                  bool applyDefaultValue = true, QColor fillColor = {});

// The text an input starts with: the stored value unless it is blank, else the default where
// asked and not blank, else none.
std::optional<QString> getValue(const DataLine *line, const std::optional<QString> &defaultValue,
                                bool applyDefaultValue = true);

// Keeps `text` in the line, for lines of the types that have an input only.
void onChangeCustomFormField(const QString &text, DataLine *line);

// Whether a field of this type has an input ("text", "number", "select"). A form asks a value
// of the required fields it shows only: one it cannot show could never be filled in.
bool customFieldHasInput(const std::optional<QString> &type);
