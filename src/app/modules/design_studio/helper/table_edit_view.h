#pragma once

#include "app/data/models/template_widget_model_v2.h"

class QVBoxLayout;
class StudioController;

namespace design_studio {

// The editors of a page template's item table ("table"), tax table ("taxTable") and GST
// breakup ("gstPercentageBreakup"), added under the panel's header; nothing for another type.
// Style edits go to the style node of the table that the section names; a table without that
// style shows the section's defaults and drops its edits.
void addTableControls(QVBoxLayout *column, const TemplateWidgetModelV2 &node,
                      StudioController *studio);

// Whether the studio remembers the section of `title` in the panel of `nodeId` as open: a
// rebuilt panel opens the sections the user had open.
bool sectionOpen(const QString &nodeId, const QString &title);

} // namespace design_studio
