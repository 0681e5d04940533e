#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"

#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"
#include "app/helpers/template_values/get_value.h"
#include "app/helpers/template_values/invoice_values.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/helpers/template_values/value_rules.h"

using namespace Qt::StringLiterals;
using receipt::ReceiptNode;

namespace designer_receipt {

bool on(const std::optional<bool> &flag)
{
    return flag.value_or(false);
}

ReceiptNode designerNode(const TemplateWidgetModelV2 &node)
{
    ReceiptNode n;
    n.type = node.type.value_or(QString());
    n.title = node.title;
    n.value = node.value;
    n.valueType = node.valueType.value_or(u"General"_s);
    n.isTextSuffix = on(node.isTextSuffix);
    n.style.bold = on(node.isBold);
    n.style.reverse = on(node.posTextReverse);
    n.style.turn90 = on(node.posTextTurn90);
    n.style.underline = on(node.posTextUnderLine);
    n.style.font = node.textFont == u"FontB"_s ? PosFont::B : PosFont::A;
    n.style.align = receipt::alignment(node.textAlign);
    n.style.height = ::InvoicePosHelper::getPosTextSize(node.posTextHeight);
    n.style.width = ::InvoicePosHelper::getPosTextSize(node.posTextWidth);
    n.valuesList = node.valuesList;
    n.separator = node.titleArabic.value_or(QString());
    n.flex = int(node.flex.value_or(1));
    n.height = node.height;
    n.width = node.width;
    // The barcode's font and alignment have keys of their own here, so it can have both.
    n.barcodeFont = ::InvoicePosHelper::getPosBarcodeFont(node.textFont);
    n.barcodeAlign = receipt::alignment(node.textAlign);
    n.barcodeTextPosition = node.fillColor;
    n.qrSize = node.posTextHeight;
    n.qrCorrection = node.posTextWidth;
    n.nameLineLayout = on(node.tableItemNameIsSeparate);
    for (const TemplateWidgetModelV2 &child :
         node.children.value_or(QList<TemplateWidgetModelV2>()))
        n.children.append(designerNode(child));
    for (const TemplateWidgetModelV2 &style :
         node.tableStyles.value_or(QList<TemplateWidgetModelV2>()))
        n.tableStyles.append(designerNode(style));
    return n;
}

const receipt::ReceiptDialect &versionTwo()
{
    static const receipt::ReceiptDialect dialect{
        .value = [](const QString &text, const QString &type, const TemplateDocument &data,
                    const QString &valueType) { return ::getValue(text, type, data, valueType); },
        .textNode = [](const ReceiptNode &node, const QString &type,
                       const TemplateDocument &data) -> QString {
            if (!node.value || node.value->isEmpty())
                return node.title.value_or(QString());
            QString value = ::getValue(*node.value, type, data, node.valueType);
            if (!node.title)
                return value;
            return node.isTextSuffix ? value + u' ' + *node.title : *node.title + u' ' + value;
        },
        .prepareSaleCell =
            [](const QString &text) { return TableValueHelper::prepareTableValue(text); },
        .saleCell =
            [](const template_values::PreparedText &cell, const SaleModel &sale, qsizetype index,
               const QList<sale_model::ItemLine> &lines) {
                return TableValueHelper::getTableValue(cell, sale, index, lines);
            },
        .summaryAmount = [](double amount) { return template_values::amount(amount); },
    };
    return dialect;
}

template<typename T>
bool holdsDocument(const TemplateDocument &data)
{
    return std::holds_alternative<std::reference_wrapper<const T>>(data);
}

} // namespace designer_receipt

namespace design_studio {

QByteArray InvoicePosHelper::getInvoicePosTemplate(const TemplateModel &templateModel,
                                                   const TemplateDocument &data)
{
    const QString type = templateModel.type.value_or(QString());
    if (type == u"InvoicePos" && !designer_receipt::holdsDocument<SaleModel>(data))
        throw WrongDocumentError("A receipt template prints a sale");
    if (type == u"KotPos" && !designer_receipt::holdsDocument<KotModel>(data))
        throw WrongDocumentError("A ticket template prints a kitchen order ticket");
    if (type != u"InvoicePos" && type != u"KotPos")
        return {};
    return getInvoicePosData(templateModel, data);
}

QByteArray InvoicePosHelper::getInvoicePosData(const TemplateModel &templateModel,
                                               const TemplateDocument &data)
{
    QList<ReceiptNode> nodes;
    nodes.reserve(templateModel.widgetLinesV2.size());
    for (const TemplateWidgetModelV2 &node : templateModel.widgetLinesV2)
        nodes.append(designer_receipt::designerNode(node));
    return receipt::render(nodes, templateModel.type.value_or(QString()), templateModel.pageFormat,
                           data, designer_receipt::versionTwo());
}

QByteArray InvoicePosHelper::generatePosTemplateData(const TemplateWidgetModelV2 &node,
                                                     const TemplateDocument &data,
                                                     const QString &type, EscPosEncoder &encoder)
{
    return receipt::node(designer_receipt::designerNode(node), data, type, encoder,
                         designer_receipt::versionTwo());
}

QString InvoicePosHelper::getRowV2Values(const TemplateWidgetModelV2 &node, const QString &type,
                                         const TemplateDocument &data)
{
    return receipt::rowV2Values(designer_receipt::designerNode(node), type, data,
                                designer_receipt::versionTwo());
}

PosColumn InvoicePosHelper::getPosColumnData(const TemplateWidgetModelV2 &node, const QString &type,
                                             const TemplateDocument &data)
{
    return receipt::rowColumn(designer_receipt::designerNode(node), type, data,
                              designer_receipt::versionTwo());
}

PosColumn InvoicePosHelper::getTableHeaderData(const TemplateWidgetModelV2 &column,
                                               const TemplateWidgetModelV2 &headerStyle)
{
    return receipt::headerCell(designer_receipt::designerNode(column),
                               designer_receipt::designerNode(headerStyle));
}

PosColumn InvoicePosHelper::getTableProductData(const TemplateWidgetModelV2 &column,
                                                const SaleModel &sale, qsizetype index,
                                                const TemplateWidgetModelV2 &itemStyle,
                                                bool isProductNameOnly)
{
    return receipt::saleCell(designer_receipt::designerNode(column), sale, index,
                             designer_receipt::designerNode(itemStyle), isProductNameOnly,
                             designer_receipt::versionTwo());
}

PosColumn InvoicePosHelper::getTableKotItemData(const TemplateWidgetModelV2 &column,
                                                const KotModel &kot, qsizetype index,
                                                const TemplateWidgetModelV2 &itemStyle,
                                                bool isProductNameOnly)
{
    return receipt::kotCell(designer_receipt::designerNode(column), kot, index,
                            designer_receipt::designerNode(itemStyle), isProductNameOnly);
}

} // namespace design_studio
