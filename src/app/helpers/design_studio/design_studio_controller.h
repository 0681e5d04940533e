#pragma once

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/data/models/template_widget_model_v2.h"

#include <QColor>
#include <QObject>
#include <QString>

// What the design studio's previews and palettes need of the studio: the node selected for
// editing, the node under the mouse, the colour of a template's colour text, the palette
// index of the next node and the studio's refresh. The studio implements it and registers its
// controller under this type while it is open (Container::put<DesignStudioController>), so the
// helpers below the studio find it by type and never name the studio.
class DesignStudioController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The registered studio, or null while none is open.
    static DesignStudioController *find() { return Container::find<DesignStudioController>(); }

    // The node selected for editing; at first a node whose id is the empty text. Held as a copy
    // of the template's node: the studio finds its own node by the id.
    Rx<TemplateWidgetModelV2> selectedWidget;
    // The id of the preview node under the mouse; the empty text when there is none.
    Rx<QString> hoveredWidgetId;
    // The palette index of the node the next "Add" makes: 0 when the studio opens and again
    // after every addition.
    Rx<qint64> selectedWidgetIndex{0};

    // A colour text to a colour: "0x" (optional) and eight hexadecimal digits of alpha, red,
    // green and blue as written, so the unset "0x00FFFFFF" is transparent and "0xFF000000"
    // opaque black, as the PDF prints them; six digits are an opaque colour. A text that does
    // not read as hexadecimal ("0X..." and the empty text included) is transparent.
    QColor getStringToColor(const QString &text) const { return stringToColor(text); }
    static QColor stringToColor(const QString &text);

    // Sets the studio's refresh flag and clears it again shortly after; callers do not wait.
    virtual void getRefresh() = 0;
    // Makes `id` the palette index of the next node.
    virtual void addWidget(qint64 id) = 0;
    // A new node of the selected palette index with a fresh id and its type's default keys:
    // the receipt and kitchen-ticket factory, and the one of every other template type.
    virtual TemplateWidgetModelV2 getWidgetPos() = 0;
    virtual TemplateWidgetModelV2 getWidget() = 0;
};
