#pragma once

#include "app/helpers/field_placement.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The body of a form's field editor over a FieldPlacement: the two groups (drop areas whose
// lines are reordered by their handles and taken off by their remove buttons), the
// "Custom Field" button and the unused fields, whose cards are dragged onto a group. Every
// field editor of the program (the CRM's lead and contact forms, the job-sheet form) is this
// body in a docked dialog.
namespace field_placement {

struct EditorLook
{
    QString title;
    // A chip over the groups naming what the form belongs to; none when empty.
    QString chip;
    QString generalHeading;
    // The form's own inputs above the general group, shown greyed, never moved.
    QStringList fixedLines;
    // Under an unused field: its type as the editor writes it.
    std::function<QString(const std::optional<QString> &)> typeText;
};

// `newField` runs on "Custom Field".
QWidget *editorBody(FieldPlacement *placement, const EditorLook &look,
                    std::function<void()> newField);

} // namespace field_placement
