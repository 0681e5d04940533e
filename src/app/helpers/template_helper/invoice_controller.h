#pragma once

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/data/models/template_widget_model.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

// What the version-1 previews need of the legacy template designer: the node selected for
// editing, the node under the mouse, the designer's refresh and its colour rule. The designer
// implements it and registers its controller under this type while it is open
// (Container::put<InvoiceController>), so the template engine finds it by type and never names
// the designer.
class InvoiceController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The registered designer, or null while none is open.
    static InvoiceController *find() { return Container::find<InvoiceController>(); }

    // The node selected for editing, a copy of the template's node (the designer finds its own
    // by the id); at first a node whose id is the empty text.
    Rx<TemplateWidgetModel> selectedWidget;
    // The id of the preview node under the mouse; the empty text when there is none.
    Rx<QString> hoveredWidgetId;
    // Raised by getRefresh() for a moment; the designer redraws its canvas when it falls.
    Rx<bool> isRefreshing{false};

    // The designers' colour rule: "0x" and hexadecimal alpha, red, green and blue read with
    // 0xFF000000 added, so "0x00FFFFFF" is opaque white and "0xFF000000" black at alpha 254; a
    // text that does not read as hexadecimal is transparent, so the preview draws without it.
    QColor getStringToColor(const QString &text) const { return stringToColor(text); }
    static QColor stringToColor(const QString &text);
    // The same rule's ARGB value; none for a text that is no hexadecimal number.
    static std::optional<QRgb> printedArgb(const QString &text);

    // Raises `isRefreshing`, and lowers it again 100 ms later; callers do not wait.
    virtual void getRefresh() = 0;
};
