#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/helpers/template_helper/invoice_controller.h"
#include "app/helpers/template_values/template_document.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/widgets/preview/designer_interaction.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The legacy designer's preview of version-1 templates: every node drawn as the layout-layer
// element the preview kit paints, with the nodes the designer points at (texts, rows, columns
// and containers, which light up, and tables, which take clicks) marked for the preview view.
// The keys mean what they mean on the designer's canvas, which is not always what the PDF
// renderer reads (a text shows its value without its title; colours are read with the
// designers' rule). The renderer keeps nothing; selection and hover live in InvoiceController.
namespace TemplateHelper {

using design_studio::RenderAssets;
using design_studio::RenderPage;

// What a preview reads besides the template and the document, taken when it is built: the
// session's values, the fonts the texts name, icons, the price-code word and the logo.
struct PreviewAssets
{
    RenderAssets render;

    static PreviewAssets fromTemplate(const QList<TemplateWidgetModel> &nodes);

    // A colour text through the designer's rule; `absent` when the key is missing.
    QColor colour(const std::optional<QString> &text, QColor absent) const;
    // The family a text's font name (`fillColor`) shows in: the default font for none or
    // "Default", else the loaded font of getPreviewFont's family.
    QString fontFamily(const std::optional<QString> &fontName) const;
};

// The text size of nodes that do not name one, the screen's own.
inline constexpr double previewTextSize = 14;

// The element of one node (and its children) on the page `page` says. A node that cannot be
// drawn is an empty box: the designer redraws after every edit, half-made nodes included.
pdf::ElementPtr getPreviewWidgetFromJson(const TemplateWidgetModel &node,
                                         const TemplateDocument &document, const RenderPage &page,
                                         const PreviewAssets &assets);

// "Left", "Center", "Right", "Justify"; any other word leaves the default.
pdf::TextAlign getPreviewTextAlignment(const std::optional<QString> &alignment);
// The screen family of a designer font: "TitanOne", "UbuntuMono", "Prata", "ArabicIranSansWeb";
// any other name shows in "TitanOne".
QString getPreviewFont(const QString &name);
// "Code39", "GS128", "DataMatrix"; any other kind is Code 128.
pdf::BarcodeKind getBarcodeType(const QString &kind);

// A node's element marked for the pointer: lit under it and while selected, or taking clicks
// only; a click makes it the designer's selected node and refreshes the designer.
inline pdf::ElementPtr lightingLegacy(pdf::ElementPtr element, const TemplateWidgetModel &node)
{
    return preview::lit<InvoiceController>(std::move(element), node);
}
inline pdf::ElementPtr clickableLegacy(pdf::ElementPtr element, const TemplateWidgetModel &node)
{
    return preview::clickOnly<InvoiceController>(std::move(element), node);
}

} // namespace TemplateHelper

// The legacy designer behind a preview view.
using LegacyDesignerPreview = preview::DesignerInteraction<InvoiceController>;
