#pragma once

#include "app/data/models/template_widget_model_v2.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class StudioController;

namespace design_studio {

// The panel of a page template's node in the "Properties" pane: a box with a stripe of the
// type's accent along its left edge, the type's caption with the delete button, then the
// controls of the type, each writing its field of the node through the studio. A type without a
// panel here gives none.
using TitleHandler = std::function<void(const std::optional<QString> &)>;
QWidget *getEditWidgetFromJson(const TemplateWidgetModelV2 &node, StudioController *studio,
                               TitleHandler titleHandler);

// The caption and accent of a node type that has a panel; nothing for the others.
struct PanelLook
{
    QString caption;
    QColor accent;
};
std::optional<PanelLook> panelLookOf(const QString &type);

// A number field's text as the node keeps it: the shortest decimal text with a digit after the
// point (10 shows "10.0"); `missing` for a field the node lacks.
QString numberText(std::optional<double> value, const QString &missing = QStringLiteral("0.0"));
// The number a field's text gives, or none for a text that is none (empty, "." or "-").
std::optional<double> numberOf(const QString &text);

} // namespace design_studio
