#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"

#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using receipt::ReceiptNode;

namespace legacy_receipt {

bool isTrue(const std::optional<bool> &flag)
{
    return flag.value_or(false);
}

// A version-1 node in its receipt meanings: its generic keys were made for page layouts, so
// `fullWidth` is bold here, `leftBorder` reverse printing, `color` the alignment and so on.
ReceiptNode receiptNode(const TemplateWidgetModel &node)
{
    ReceiptNode n;
    n.type = node.type.value_or(QString());
    n.title = node.title;
    n.value = node.value;
    n.style.bold = isTrue(node.fullWidth);
    n.style.reverse = isTrue(node.leftBorder);
    n.style.turn90 = isTrue(node.rightBorder);
    n.style.underline = isTrue(node.bottomBorder);
    n.style.font = node.yAlignment == u"FontB"_s ? PosFont::B : PosFont::A;
    n.style.align = receipt::alignment(node.color);
    n.style.height = InvoicePosHelper::getPosTextSize(node.textHeight);
    n.style.width = InvoicePosHelper::getPosTextSize(node.textWidth);
    n.valuesList = node.valuesList;
    n.separator = node.title2.value_or(QString());
    n.flex = int(node.flex.value_or(1));
    n.height = node.height;
    n.width = node.width;
    // One key for two settings on a barcode: a font name picks the font, "Right" or "Center"
    // the alignment.
    n.barcodeFont = InvoicePosHelper::getPosBarcodeFont(node.color);
    n.barcodeAlign = receipt::alignment(node.color);
    n.barcodeTextPosition = node.fillColor;
    n.qrSize = node.textHeight;
    n.qrCorrection = node.textWidth;
    n.nameLineLayout = isTrue(node.topBorder);
    for (const TemplateWidgetModel &child : node.children)
        n.children.append(receiptNode(child));
    for (const TemplateWidgetModel &style : node.tableStyles)
        n.tableStyles.append(receiptNode(style));
    return n;
}

const receipt::ReceiptDialect &versionOne()
{
    static const receipt::ReceiptDialect dialect{
        .value = [](const QString &text, const QString &type, const TemplateDocument &data,
                    const QString &) { return TemplateHelper::getValue(text, type, data); },
        .textNode = [](const ReceiptNode &node, const QString &type,
                       const TemplateDocument &data) -> QString {
            QString title = node.title.value_or(QString());
            if (node.value && !node.value->isEmpty())
                return TemplateHelper::getValue(*node.value, type, data) + title;
            return title;
        },
        .prepareSaleCell =
            [](const QString &text) { return TemplateHelper::prepareTableValue(text); },
        .saleCell =
            [](const template_values::PreparedText &cell, const SaleModel &sale, qsizetype index,
               const QList<sale_model::ItemLine> &lines) {
                return TemplateHelper::getTableValue(cell, sale, index, lines);
            },
        .summaryAmount = [](double amount) { return formatting::plainNumber(amount); },
    };
    return dialect;
}

template<typename T>
bool holds(const TemplateDocument &data)
{
    return std::holds_alternative<std::reference_wrapper<const T>>(data);
}

} // namespace legacy_receipt

using namespace legacy_receipt;

QByteArray InvoicePosHelper::getInvoicePosTemplate(const TemplateModel &templateModel,
                                                   const TemplateDocument &data)
{
    // A template saved by the design studio keeps its nodes in the version-2 tree, which this
    // engine does not read: it would print a bare cut.
    if (templateModel.isVersion2())
        return design_studio::InvoicePosHelper::getInvoicePosTemplate(templateModel, data);
    const QString type = templateModel.type.value_or(QString());
    if (type == u"InvoicePos" && !holds<SaleModel>(data))
        throw WrongDocumentError("A receipt template prints a sale");
    if (type == u"KotPos" && !holds<KotModel>(data))
        throw WrongDocumentError("A ticket template prints a kitchen order ticket");
    if (type != u"InvoicePos" && type != u"KotPos")
        return {};
    return getInvoicePosData(templateModel, data);
}

QByteArray InvoicePosHelper::getInvoicePosData(const TemplateModel &templateModel,
                                               const TemplateDocument &data)
{
    QList<ReceiptNode> nodes;
    nodes.reserve(templateModel.widgetLines.size());
    for (const TemplateWidgetModel &node : templateModel.widgetLines)
        nodes.append(receiptNode(node));
    return receipt::render(nodes, templateModel.type.value_or(QString()), templateModel.pageFormat,
                           data, versionOne());
}

QByteArray InvoicePosHelper::generatePosTemplateData(const TemplateWidgetModel &node,
                                                     const TemplateDocument &data,
                                                     const QString &type, EscPosEncoder &encoder)
{
    return receipt::node(receiptNode(node), data, type, encoder, versionOne());
}

QString InvoicePosHelper::getRowV2Values(const TemplateWidgetModel &node, const QString &type,
                                         const TemplateDocument &data)
{
    return receipt::rowV2Values(receiptNode(node), type, data, versionOne());
}

PosColumn InvoicePosHelper::getPosColumnData(const TemplateWidgetModel &node, const QString &type,
                                             const TemplateDocument &data)
{
    return receipt::rowColumn(receiptNode(node), type, data, versionOne());
}

PosColumn InvoicePosHelper::getTableHeaderData(const TemplateWidgetModel &column,
                                               const TemplateWidgetModel &headerStyle)
{
    return receipt::headerCell(receiptNode(column), receiptNode(headerStyle));
}

PosColumn InvoicePosHelper::getTableProductData(const TemplateWidgetModel &column,
                                                const SaleModel &sale, qsizetype index,
                                                const TemplateWidgetModel &itemStyle,
                                                bool isProductNameOnly)
{
    return receipt::saleCell(receiptNode(column), sale, index, receiptNode(itemStyle),
                             isProductNameOnly, versionOne());
}

PosColumn InvoicePosHelper::getTableKotItemData(const TemplateWidgetModel &column,
                                                const KotModel &kot, qsizetype index,
                                                const TemplateWidgetModel &itemStyle,
                                                bool isProductNameOnly)
{
    return receipt::kotCell(receiptNode(column), kot, index, receiptNode(itemStyle),
                            isProductNameOnly);
}

namespace legacy_receipt {

// "Size1".."Size8" to 1..8, anything else 1.
int sizeNumber(const std::optional<QString> &text)
{
    if (!text || text->size() != 5 || !text->startsWith(u"Size"_s))
        return 1;
    const char16_t digit = text->at(4).unicode();
    return digit >= u'1' && digit <= u'8' ? int(digit - u'0') : 1;
}

} // namespace legacy_receipt

int InvoicePosHelper::getPosTextSize(const std::optional<QString> &size)
{
    return sizeNumber(size);
}

int InvoicePosHelper::getQrSize(const std::optional<QString> &size)
{
    return sizeNumber(size);
}

PosBarcodeFont InvoicePosHelper::getPosBarcodeFont(const std::optional<QString> &font)
{
    if (font == u"FontB"_s)
        return PosBarcodeFont::B;
    if (font == u"FontC"_s)
        return PosBarcodeFont::C;
    if (font == u"FontD"_s)
        return PosBarcodeFont::D;
    if (font == u"FontE"_s)
        return PosBarcodeFont::E;
    if (font == u"SpecialA"_s)
        return PosBarcodeFont::SpecialA;
    if (font == u"SpecialB"_s)
        return PosBarcodeFont::SpecialB;
    return PosBarcodeFont::A;
}

PosBarcodeTextPosition
InvoicePosHelper::getPosBarcodeTextPos(const std::optional<QString> &position)
{
    if (position == u"Above"_s)
        return PosBarcodeTextPosition::Above;
    if (position == u"Both"_s)
        return PosBarcodeTextPosition::Both;
    if (position == u"None"_s)
        return PosBarcodeTextPosition::None;
    return PosBarcodeTextPosition::Below;
}

PosQrCorrection InvoicePosHelper::getQrType(const std::optional<QString> &level)
{
    if (level == u"QRCorrection L"_s)
        return PosQrCorrection::L;
    if (level == u"QRCorrection M"_s)
        return PosQrCorrection::M;
    if (level == u"QRCorrection Q"_s)
        return PosQrCorrection::Q;
    return PosQrCorrection::H;
}
