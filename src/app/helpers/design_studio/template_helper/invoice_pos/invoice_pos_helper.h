#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/template_values/template_document.h"
#include "app/utils/escpos/esc_pos_encoder.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The design studio's receipt engine: receipt and kitchen-ticket templates of version 2
// (`widgetLinesV2`) to ESC/POS bytes. It is the version-1 receipt engine (one engine, one set of
// node layouts, option mappings and failures) reading the version-2 node's own keys (`isBold`,
// `textAlign`, `posTextHeight`, ...) and filling texts through the version-2 values; a text node
// puts a blank between its title and its value, before or after as `isTextSuffix` says.
namespace design_studio {

struct ScreenAssets;

class InvoicePosHelper
{
public:
    // The studio's picture of a receipt ("InvoicePos", from a sale) or kitchen ticket ("KotPos",
    // from a ticket) as it rolls out of the printer: one white strip, 400 points wide on
    // "Roll80" and 350 on any other paper, its nodes one under another. Any other type, or a
    // document of another kind than the type's, gives no strip.
    static std::vector<pdf::ElementPtr>
    getScreenInvoicePosTemplate(const TemplateModel &templateModel, const TemplateDocument &data);
    static std::vector<pdf::ElementPtr>
    getScreenInvoicePosDesign(const TemplateModel &templateModel, const SaleModel &sale);
    static std::vector<pdf::ElementPtr> getScreenKotPosDesign(const TemplateModel &templateModel,
                                                              const KotModel &kot);
    // The element of one receipt node; `type` and `pageFormat` are the template's.
    static pdf::ElementPtr getScreenInvoicePosTemplateFromJson(const TemplateWidgetModelV2 &node,
                                                               const TemplateDocument &data,
                                                               const QString &type,
                                                               const QString &pageFormat,
                                                               const ScreenAssets &assets);
    // The edge of an on-screen QR code for its size word ("Size1" 50 to "Size8" 200; 50 for
    // any other word).
    static double getQrPosScreenSize(const QString &size);

    static QByteArray getInvoicePosTemplate(const TemplateModel &templateModel,
                                            const TemplateDocument &data);
    static QByteArray getInvoicePosData(const TemplateModel &templateModel,
                                        const TemplateDocument &data);
    static QByteArray generatePosTemplateData(const TemplateWidgetModelV2 &node,
                                              const TemplateDocument &data, const QString &type,
                                              EscPosEncoder &encoder);
    static QString getRowV2Values(const TemplateWidgetModelV2 &node, const QString &type,
                                  const TemplateDocument &data);
    static PosColumn getPosColumnData(const TemplateWidgetModelV2 &node, const QString &type,
                                      const TemplateDocument &data);
    static PosColumn getTableHeaderData(const TemplateWidgetModelV2 &column,
                                        const TemplateWidgetModelV2 &headerStyle);
    static PosColumn getTableProductData(const TemplateWidgetModelV2 &column, const SaleModel &sale,
                                         qsizetype index, const TemplateWidgetModelV2 &itemStyle,
                                         bool isProductNameOnly = false);
    static PosColumn getTableKotItemData(const TemplateWidgetModelV2 &column, const KotModel &kot,
                                         qsizetype index, const TemplateWidgetModelV2 &itemStyle,
                                         bool isProductNameOnly = false);
};

} // namespace design_studio
