#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/stage_item_model.h"

#include <functional>

class CustomDialogue;
class QWidget;

namespace field_editors {

// "Edit <singular name> Fields", docked to the right edge: the pipeline's lead form. After a
// save the server kept, the editor closes and `saved` runs (the lead dialog's opener closes it
// and has the board read its pipelines again).
CustomDialogue *openPipelineFieldEditor(const PipeLineModel &pipeline, std::function<void()> saved,
                                        QWidget *context);
// "Edit Contact Fields" from the contact form's current lines.
CustomDialogue *openContactFieldEditor(const QList<CustomFieldWidgetModel> &general,
                                       const QList<CustomFieldWidgetModel> &additional,
                                       QWidget *context);

} // namespace field_editors
