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
// An item table and a GST breakup bring their sections (legacy_table_panel.h); an expanded
// section is the canvas's, and any other type gives none (the pane then names the node).
using TitleHandler = std::function<void(const QString &)>;
QWidget *getEditWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                               TitleHandler onTitle);

// The same for a receipt's node ("InvoicePos", "KotPos"), its text styles the ESC/POS ones the
// receipt engine reads; any type the receipt designer does not make gives none.
QWidget *getEditPosWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                                  TitleHandler onTitle);

} // namespace invoice_studio
