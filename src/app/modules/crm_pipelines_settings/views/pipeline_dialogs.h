#pragma once

#include "app/data/models/stage_item_model.h"

#include <QColor>

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

namespace pipeline_dialogs {

// The pipeline dialog docked to the right edge: an edit of `pipeline`, or a new one. Save
// sends it and closes once the server kept it, then runs `saved`; Cancel sends nothing.
CustomDialogue *openPipelineDialog(const std::optional<PipeLineModel> &pipeline,
                                   std::function<void()> saved, QWidget *context);
// "Manage Stages" for `pipeline`, docked to the right edge. `attempted` runs after each save
// that passed the checks, kept or not, so the opener's list can be read again.
CustomDialogue *openStagesDialog(const PipeLineModel &pipeline, std::function<void()> attempted,
                                 QWidget *context);

} // namespace pipeline_dialogs
