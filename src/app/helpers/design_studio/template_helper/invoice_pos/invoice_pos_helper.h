#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/template_values/template_document.h"
#include "app/utils/escpos/esc_pos_encoder.h"

#include <QByteArray>
#include <QString>

// The design studio's receipt engine: receipt and kitchen-ticket templates of version 2
// (`widgetLinesV2`) to ESC/POS bytes. It is the version-1 receipt engine (one engine, one set of
// node layouts, option mappings and failures) reading the version-2 node's own keys (`isBold`,
// `textAlign`, `posTextHeight`, ...) and filling texts through the version-2 values; a text node
// puts a blank between its title and its value, before or after as `isTextSuffix` says.
namespace design_studio {

class InvoicePosHelper
{
public:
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
