#pragma once

#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/helpers/template_values/template_document.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/widgets/preview/designer_interaction.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The design studio's preview of version-2 templates: every node drawn as the layout-layer
// element it prints as, with the nodes the designer points at (texts, rows, columns, containers
// and tables) marked for the preview view. The renderer is built anew on every call and keeps
// nothing; the studio's selection and hover live in its DesignStudioController.
namespace design_studio {

// What a preview reads besides the template and the document, taken when it is built: the
// session's values, fonts, icons, price-code word and logo, and the studio whose colour rule
// and selection it uses.
struct ScreenAssets
{
    RenderAssets render;
    QPointer<DesignStudioController> controller;

    // From the signed-in session and the registered studio, for the fonts the tree names.
    static ScreenAssets fromSession(const QList<TemplateWidgetModelV2> &nodes);

    // A colour text through the studio's rule; `absent` when the key is missing.
    QColor colour(const std::optional<QString> &text, QColor absent) const;
    // The family of a template font the screen shows ("TitanOne Regular", "UbuntuMono",
    // "Prata-Regular", "Arabic Iran Sans Web"); the default font (empty) for any other name.
    QString screenFont(const std::optional<QString> &textFont) const;
    QString rightToLeftFamily() const { return render.rightToLeftFamily(); }
};

// The text size of nodes that do not name one, the screen's own.
inline constexpr double screenTextSize = 14;

class TemplateScreenHelper
{
public:
    // The element of one node (and its children) on the page `page` says: the page index and
    // count, item lines per page, template type and page format, item page count and HSN lines
    // per page. A node that cannot be drawn is an empty box; the preview never fails.
    static pdf::ElementPtr getScreenWidgetFromJson(const TemplateWidgetModelV2 &node,
                                                   const TemplateDocument &document,
                                                   const RenderPage &page,
                                                   const ScreenAssets &assets);

    static pdf::TextAlign getScreenTextAlignment(const std::optional<QString> &textAlign);
    static QString getScreenFont(const std::optional<QString> &textFont,
                                 const ScreenAssets &assets);
    static pdf::BarcodeKind getBarcodeType(const QString &kind);
};

// Pieces both designers' previews (version 1 and version 2) draw alike, from values their nodes
// keep under keys of their own.
// The element `draw` makes of a node of `nodeType`, or, when it cannot be drawn, an empty box
// and the reason in the log: the designers redraw after every edit, half-made nodes included,
// and the rest of the page shows.
pdf::ElementPtr drawnOrEmpty(const std::optional<QString> &nodeType,
                             const std::function<pdf::ElementPtr()> &draw);
// A "$paymentLink" code on a paid invoice, which asks for no payment and leaves its box empty.
bool paidInvoiceLink(const std::optional<QString> &value, const TemplateDocument &document,
                     const RenderPage &page);
// A QR code `edge` square, of "No data" when there is nothing to encode.
pdf::ElementPtr screenQrCode(QString content, double edge);
// A black barcode, its text under the bars when `showText`; an empty box of its size when there
// is nothing to encode.
pdf::ElementPtr screenBarcode(pdf::BarcodeKind kind, const QString &content, double width,
                              double height, bool showText);
// Dashes `dash` long over the designer's 400 points; only the height without a dash length.
pdf::ElementPtr screenDashedLine(std::optional<double> dash, std::optional<double> thickness,
                                 QColor colour);
// The device's business logo in its box; an empty box of that size without one.
pdf::ElementPtr screenLogo(const RenderAssets &assets, std::optional<double> width,
                           std::optional<double> height);

// A node's element marked for the pointer: lit under it and while selected, or taking clicks
// only; a click makes it the studio's selected node and refreshes the studio.
inline pdf::ElementPtr lighting(pdf::ElementPtr element, const TemplateWidgetModelV2 &node)
{
    return preview::lit<DesignStudioController>(std::move(element), node);
}
inline pdf::ElementPtr clickable(pdf::ElementPtr element, const TemplateWidgetModelV2 &node)
{
    return preview::clickOnly<DesignStudioController>(std::move(element), node);
}

// The studio behind a preview view.
using DesignStudioPreview = preview::DesignerInteraction<DesignStudioController>;

} // namespace design_studio
