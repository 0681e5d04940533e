#pragma once

#include "app/core/rx.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/stage_rows_editor.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The stage rows' actions over a draft of stages (a pipeline's, the task board's): the draft `D`
// holds `stages` and answers setName, setColor, removeStage, move and asksBeforeRemoving.
namespace stage_row_actions {

// Fills `source`'s actions over `guard` while it stands: a name typed is kept; a colour is
// picked over `body`'s window, starting from `shown` of the row; a stage is removed, after
// "Are sure want to delete stage ?" where the draft asks first, at its place when the answer
// comes; a row moved.
template<typename D>
void fill(StageRowsEditor::Source &source, QPointer<D> guard, QWidget *body,
          std::function<QString(const D &draft, qsizetype row)> shown)
{
    source.setName = [guard](qsizetype i, const QString &text) {
        if (guard)
            guard->setName(i, text);
    };
    source.pickColor = [guard, body, shown](qsizetype i, const StageRowsEditor::Place &place) {
        if (!guard || i < 0 || i >= guard->stages.size())
            return;
        startTask(showColorPicker(shown(*guard, i), body->window()), body,
                  [guard, place](const QString &picked) {
                      if (guard)
                          guard->setColor(place(), picked);
                  });
    };
    source.remove = [guard, body](qsizetype i, const StageRowsEditor::Place &place) {
        if (!guard || i < 0)
            return;
        if (!guard->asksBeforeRemoving(i)) {
            guard->removeStage(i);
            return;
        }
        const auto close = [](bool answer) {
            CustomDialogue::closeWith(CustomDialogue::topmost(), answer);
        };
        startTask(ConfirmationHelper::confirmationPopup(
                      QStringLiteral("Are sure want to delete stage ?"), [close] { close(true); },
                      [close] { close(false); }, body->window()),
                  body, [guard, place](const std::optional<bool> &yes) {
                      if (guard && yes.value_or(false))
                          guard->removeStage(place());
                  });
    };
    source.move = [guard](qsizetype from, qsizetype slot) {
        if (guard)
            guard->move(from, slot);
    };
}

// The new stage's colour circle ("newStageColor") in `parent`: painted from the draft's
// `selectedColor` (`painted` reads its text as a colour) and kept so; a tap picks another over
// `body`'s window.
template<typename D>
ColorCircle *newStageColor(QPointer<D> guard, QWidget *parent, QWidget *body,
                           QColor (*painted)(const std::optional<QString> &text))
{
    auto *circle = new ColorCircle(35, parent);
    circle->setObjectName(QStringLiteral("newStageColor"));
    const auto paint = [guard, circle, painted] {
        if (guard)
            circle->setColor(painted(guard->selectedColor()));
    };
    paint();
    QObject::connect(&guard->selectedColor, &RxBase::changed, circle, paint);
    QObject::connect(circle, &QAbstractButton::clicked, body, [guard, body] {
        if (!guard)
            return;
        startTask(showColorPicker(guard->selectedColor(), body->window()), body,
                  [guard](const QString &picked) {
                      if (guard)
                          guard->selectedColor = picked;
                  });
    });
    return circle;
}

} // namespace stage_row_actions
