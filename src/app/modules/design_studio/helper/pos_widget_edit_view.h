#pragma once

#include "app/data/models/template_model.h"
#include "app/data/models/template_widget_model_v2.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace design_studio {

// The panel of a receipt or kitchen-ticket node ("InvoicePos", "KotPos" templates) in the
// "Properties" pane: the header with the delete button, then the node's ESC/POS attributes and
// its kind's settings, each written into the node of the studio's template. Nothing for a kind
// without a panel. The studio is the registered one.
QWidget *getEditPosWidgetFromJson(const TemplateWidgetModelV2 &node,
                                  std::function<void(const QString &)> titleHandler);

// The editor of one receipt table column ("tbHead"), or of a heading group ("tablerow") with its
// columns; nothing for another node. `onWidth` is told after each width typed.
QWidget *getPosWidgetTableEdit(const TemplateWidgetModelV2 &column,
                               std::function<void(const QString &)> titleHandler, bool isArabic,
                               const QString &tableId, std::function<void()> onWidth = {});

// What stops a receipt template from printing its tables: the first table whose column widths
// (1 to 12 each, an absent one counting 1) do not add up to the 12 units of a receipt line, told
// with its total; none when every table adds up.
std::optional<QString> receiptWidthProblem(const TemplateModel &templateModel);
// The widths of a receipt table's columns added up (an absent width counts 1).
qint64 receiptWidthTotal(const TemplateWidgetModelV2 &table);

} // namespace design_studio
