#pragma once

#include "app/data/models/template_widget_model.h"

#include <QString>
#include <QWidget>

#include <functional>

class LegacyDesignController;

namespace invoice_studio {

// The panel of a page template's node in the older designer's "Properties" pane: a box with a
// stripe of the type's colour, the type's header with the delete button that asks first, then
// the controls of the type, each writing its version-1 key of the node in the designer's copy.
// Built so far for texts and price codes, spaces, rotations, rows, columns and tax tables; any
// other type gives none (the pane then names the node).
using TitleHandler = std::function<void(const QString &)>;
QWidget *getEditWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                               TitleHandler onTitle);

// The same for a receipt's node ("InvoicePos", "KotPos"), its text styles the ESC/POS ones the
// receipt engine reads. Built so far for texts and flexible texts, spaces, rows, columns,
// containers, flexibles, tax tables and tax summaries; any other type gives none.
QWidget *getEditPosWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                                  TitleHandler onTitle);

} // namespace invoice_studio
