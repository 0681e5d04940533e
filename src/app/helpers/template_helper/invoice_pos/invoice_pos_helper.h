#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/escpos/esc_pos_encoder.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace TemplateHelper {
struct PreviewAssets;
struct PreviewDocument;
} // namespace TemplateHelper

// The receipt engine: a receipt ("InvoicePos", a sale) or kitchen ticket ("KotPos", a ticket)
// template to the ESC/POS bytes of a thermal roll printer, ending with the cut. One encoder per
// receipt, so every receipt starts with ESC @ and each node's style commands follow from the
// node before. Version-1 templates are printed here; a template saved by the design studio
// (version 2) is handed to the designer's engine.
//
// A receipt that cannot be printed whole fails with TemplateError (a document of the wrong
// kind, a table without its styles) or EscPosError (a row whose widths are not 12 twelfths),
// and no bytes come back. A barcode or logo that cannot be printed becomes ESC d 0 and the
// receipt goes on.
class InvoicePosHelper
{
public:
    // The legacy designer's picture of a receipt ("InvoicePos", from a sale) or kitchen ticket
    // ("KotPos", from a ticket) as it rolls out of the printer: one white strip, 400 wide on
    // "Roll80" and 350 on any other paper, its nodes one under another. Printer-only styles
    // (sizes, reverse, turning, font B) do not show. Any other type gives no strip; a document
    // of another kind than the type's, or a sale without its item list, gives an error.
    static TemplateHelper::PreviewDocument
    getPreviewInvoicePosTemplate(const TemplateModel &templateModel, const TemplateDocument &data);
    static std::vector<pdf::ElementPtr>
    getPreviewInvoicePosDesign(const TemplateModel &templateModel, const SaleModel &sale);
    static std::vector<pdf::ElementPtr> getPreviewKotPosDesign(const TemplateModel &templateModel,
                                                               const KotModel &kot);
    // The element of one receipt node; `type` and `pageFormat` are the template's.
    static pdf::ElementPtr getPreviewInvoicePosTemplateFromJson(
        const TemplateWidgetModel &node, const TemplateDocument &data, const QString &type,
        const QString &pageFormat, const TemplateHelper::PreviewAssets &assets);

    static QByteArray getInvoicePosTemplate(const TemplateModel &templateModel,
                                            const TemplateDocument &data);
    static QByteArray getInvoicePosData(const TemplateModel &templateModel,
                                        const TemplateDocument &data);
    static QByteArray generatePosTemplateData(const TemplateWidgetModel &node,
                                              const TemplateDocument &data, const QString &type,
                                              EscPosEncoder &encoder);
    static QString getRowV2Values(const TemplateWidgetModel &node, const QString &type,
                                  const TemplateDocument &data);
    static PosColumn getPosColumnData(const TemplateWidgetModel &node, const QString &type,
                                      const TemplateDocument &data);
    static PosColumn getTableHeaderData(const TemplateWidgetModel &column,
                                        const TemplateWidgetModel &headerStyle);
    static PosColumn getTableProductData(const TemplateWidgetModel &column, const SaleModel &sale,
                                         qsizetype index, const TemplateWidgetModel &itemStyle,
                                         bool isProductNameOnly = false);
    static PosColumn getTableKotItemData(const TemplateWidgetModel &column, const KotModel &kot,
                                         qsizetype index, const TemplateWidgetModel &itemStyle,
                                         bool isProductNameOnly = false);

    // The designer's option texts to encoder values; anything else gives the default.
    static int getPosTextSize(const std::optional<QString> &size);               // "Size1".."Size8"
    static PosBarcodeFont getPosBarcodeFont(const std::optional<QString> &font); // "FontA"...
    static PosBarcodeTextPosition getPosBarcodeTextPos(const std::optional<QString> &position);
    static int getQrSize(const std::optional<QString> &size);
    static PosQrCorrection getQrType(const std::optional<QString> &level); // "QRCorrection L"...
};
