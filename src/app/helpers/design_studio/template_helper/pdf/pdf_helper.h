#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/template_values/template_document.h"
#include "app/helpers/template_values/template_value_context.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The version-2 node renderer: one node of a template's widget tree to one element of the PDF
// layout layer, its children rendered the same way. Page contents are built on the worker that
// writes the document, so the renderer reads only a RenderAssets snapshot, never the session.
namespace design_studio {

// The template font the tables set their right-to-left lines in; every snapshot registers it.
inline const QString rightToLeftFontName = QStringLiteral("Arabic Iran Sans Web");

// What a document reads of the session and the device, taken on the UI thread before the pages
// are built: placeholder values, template fonts (registered with the PDF writer) and icons, the
// price-code word, and the bytes of the logo and of the cached pictures.
struct RenderAssets
{
    TemplateValueContext values;
    // Template font name -> family registered through pdf::Fonts. Only names the tree uses.
    QHash<QString, QString> fontFamilies;
    // Icon name -> PNG bytes, the first loaded icon of each name.
    QHash<QString, QByteArray> icons;
    QString priceCodeWord;
    std::optional<QString> logoPath; // the device's business logo file
    // File path -> bytes, for the logo and every cached picture; a file that could not be read
    // is missing here.
    QHash<QString, QByteArray> files;

    // From the signed-in session for a tree of nodes and the pictures cached for it. A font the
    // tree names that is not loaded is logged once here; the text prints in the default font.
    static RenderAssets fromSession(const QList<TemplateWidgetModelV2> &nodes,
                                    const QList<ExternalImage> &cachedImages);
    // The same for the template font names a tree uses; `unnamed`: a text of the tree names no
    // font.
    static RenderAssets fromSession(QSet<QString> fontNames, bool unnamed,
                                    const QList<ExternalImage> &cachedImages);
    // The family of a loaded template font, or the writer's default font (empty).
    QString fontFamily(const std::optional<QString> &name) const;
    QString rightToLeftFamily() const { return fontFamilies.value(rightToLeftFontName); }
};

// Where on the document a node is rendered: the arguments every builder passes for each page.
struct RenderPage
{
    int pageIndex = 0;
    int pageCount = 1;
    int itemLinePerPage = 10;
    QString type;
    QString pageFormat;
    int itemPageCount = 1;
    int hsnLinePerPage = 10;
    bool hasHsnPages = false;
    std::optional<QString> printType;
    QList<ExternalImage> cahcedImages;

    int pageNo() const { return pageIndex + 1; }
};

class TemplatePdfHelper
{
public:
    // Throws TemplateError naming the node type and key of a template that cannot be drawn (a
    // colour that does not parse, a required key missing), and WrongDocumentError for a document
    // of another kind than the template type prints.
    static pdf::ElementPtr getWidgetFromJson(const TemplateWidgetModelV2 &node,
                                             const TemplateDocument &document,
                                             const RenderPage &page, const RenderAssets &assets);
    // A "flexible" node of an invoice or purchase document: shown on every page, the last item
    // page or the summary pages as its flags say.
    static pdf::ElementPtr getFlexChild(const TemplateWidgetModelV2 &node,
                                        const TemplateDocument &document, const RenderPage &page,
                                        const RenderAssets &assets);
    // The GST of a sale per rate: SGST and CGST lines inside one state, IGST lines across.
    static pdf::ElementPtr getGstSummary(const TemplateWidgetModelV2 &node,
                                         const std::optional<sale_model::TaxData> &taxData,
                                         const RenderAssets &assets);
    static pdf::BarcodeKind getBarcodeType(const QString &kind);
};

// A colour text of a node: "0x" and eight hexadecimal digits of alpha, red, green and blue, or
// decimal digits. Throws TemplateError naming `nodeType` and `key` for any other text.
QColor templateColorOf(const QString &text, const QString &nodeType, const QString &key);

} // namespace design_studio
