#include "app/modules/design_studio/helper/node_operations.h"

#include "app/session/pdf_config.h"
#include "app/utils/u_id.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

using Node = TemplateWidgetModelV2;

const QString black = u"0xff000000"_s;
const QString blackUpper = u"0xFF000000"_s;
const QString unset = u"0x00FFFFFF"_s;

Node made(const QString &type)
{
    Node node;
    node.id = generateUId();
    node.type = type;
    return node;
}

Node container(const QString &type)
{
    Node node = made(type);
    node.children = QList<Node>();
    return node;
}

Node textCell()
{
    Node cell = made(u"text"_s);
    cell.title = QString();
    return cell;
}

QList<Node> footerCells(qsizetype count)
{
    QList<Node> cells;
    for (qsizetype i = 0; i < count; ++i)
        cells.append(textCell());
    return cells;
}

Node pageColumn(const QString &title, const QString &value, double width)
{
    Node column = made(u"tbHead"_s);
    column.title = title;
    column.value = value;
    column.width = width;
    column.titleArabic = QString();
    column.tableHeaderTextAlign = u"Center"_s;
    column.tableItemTextAlign = u"Center"_s;
    column.tableFooterTextAlign = u"Center"_s;
    return column;
}

Node headerStyle()
{
    Node s = made(u"headerStyle"_s);
    s.title = u"Header Style"_s;
    s.fontSize = 10;
    s.boarderWidth = 1;
    s.tableHeaderBgColor = unset;
    s.tableHeaderTextColor = blackUpper;
    s.tableHeaderBorderColor = blackUpper;
    s.tableHeaderPadding = 1;
    return s;
}

Node itemStyle()
{
    Node s = made(u"itemStyle"_s);
    s.title = u"Item Style"_s;
    s.fontSize = 10;
    s.textAlign = u"Center"_s;
    s.boarderWidth = 1;
    s.tableItemBgColor = unset;
    s.tableItemTextColor = blackUpper;
    s.tableItemBorderColor = blackUpper;
    s.tableItemPadding = 1;
    s.tableItemBgColor2 = unset;
    s.tableItemColorMode = u"All Row"_s;
    return s;
}

Node footerStyle()
{
    Node s = made(u"footerStyle"_s);
    s.title = u"Footer Style"_s;
    s.fontSize = 10;
    s.boarderWidth = 1;
    s.tableFooterBgColor = unset;
    s.tableFooterTextColor = blackUpper;
    s.tableFooterBorderColor = blackUpper;
    s.tableFooterPadding = 1;
    return s;
}

Node pageTable(const QString &templateType)
{
    Node table = made(u"table"_s);
    table.fontSize = 10;
    table.boarderWidth = 1;
    table.borderColor = blackUpper;
    table.showTableBorder = true;
    table.showTableFooter = true;
    QList<Node> columns;
    if (templateType == u"Voucher"_s) {
        columns = {pageColumn(u"Title and Narration"_s, u"$payee"_s, 5),
                   pageColumn(u"Debit"_s, u"$debitAmount"_s, 3),
                   pageColumn(u"Credit"_s, u"$creditAmount"_s, 3)};
    } else {
        columns = {pageColumn(u"S.NO"_s, u"$sNo"_s, 2),
                   pageColumn(u"Description of Goods"_s, u"$itemName"_s, 5),
                   pageColumn(u"Quantity"_s, u"$quantity"_s, 3),
                   pageColumn(u"Rate"_s, u"$unitPrice"_s, 3),
                   pageColumn(u"Amount"_s, u"$totalAmount"_s, 2.5)};
    }
    table.tableFooter = footerCells(columns.size());
    table.children = std::move(columns);
    table.tableStyles = QList<Node>{headerStyle(), itemStyle(), footerStyle()};
    return table;
}

Node textNode(const QString &type)
{
    Node node = made(type);
    node.title = QString();
    node.fontSize = 10;
    node.textColor = black;
    node.textFont = u"Default"_s;
    node.letterSpace = 0;
    return node;
}

Node receiptColumn(const QString &title, const QString &value, qint64 flex, const QString &arabic)
{
    Node column = made(u"tbHead"_s);
    column.title = title;
    column.value = value;
    column.xAlignment = u"Center"_s;
    column.flex = flex;
    column.titleArabic = arabic;
    return column;
}

Node receiptStyle(const QString &title, const QString &type)
{
    Node style = made(type);
    style.title = title;
    return style;
}

Node receiptTable()
{
    Node table = made(u"table"_s);
    table.fontSize = 10;
    table.fullWidth = true;
    table.boarderWidth = 1;
    table.borderColor = blackUpper;
    table.children = QList<Node>{
        receiptColumn(u"Item"_s, u"$itemName"_s, 4, u" الصنف"_s),
        receiptColumn(u"Qty"_s, u"$quantity"_s, 2, u"الكمية"_s),
        receiptColumn(u"Price"_s, u"$unitPrice"_s, 3, u"السعر"_s),
        receiptColumn(u"Amount"_s, u"$totalAmount"_s, 3, u"المبلغ"_s),
    };
    table.tableFooter = footerCells(5);
    table.tableStyles = QList<Node>{receiptStyle(u"Header Style"_s, u"headerStyle"_s),
                                    receiptStyle(u"Item Style"_s, u"itemStyle"_s),
                                    receiptStyle(u"Footer Style"_s, u"footerStyle"_s)};
    return table;
}

QString firstIconName()
{
    const QStringList names = PdfConfig::iconNameList();
    return names.isEmpty() ? u"Whatsapp"_s : names.first();
}

} // namespace

TemplateWidgetModelV2 newPageNode(qint64 index, const QString &templateType, bool *isHsnSummary)
{
    switch (index) {
    case 0: {
        Node node = textNode(u"text"_s);
        node.textStyle = u"Normal"_s;
        node.textAlign = u"Center"_s;
        node.isTextSuffix = true;
        return node;
    }
    case 1: return made(u"verticalSpace"_s);
    case 2: return made(u"horizontalSpace"_s);
    case 3: {
        Node node = container(u"container"_s);
        node.height = 50;
        node.width = 50;
        node.fixed = true;
        node.fullWidth = false;
        node.boarderWidth = 1;
        node.leftBorder = node.rightBorder = node.topBorder = node.bottomBorder = true;
        node.fillColor = unset;
        node.borderColor = blackUpper;
        return node;
    }
    case 4: {
        Node node = container(u"row"_s);
        node.xAlignment = u"Start"_s;
        node.yAlignment = u"Center"_s;
        return node;
    }
    case 5: {
        Node node = container(u"column"_s);
        node.xAlignment = u"Center"_s;
        node.yAlignment = u"Start"_s;
        return node;
    }
    case 6: {
        Node node = container(u"flexible"_s);
        node.fixed = true;
        node.flex = 1;
        return node;
    }
    case 7: return pageTable(templateType);
    case 8: {
        Node node = made(u"tbHead"_s);
        node.width = 1;
        return node;
    }
    case 9: {
        Node node = made(u"taxTable"_s);
        node.tableStyles = QList<Node>{headerStyle(), itemStyle()};
        if (isHsnSummary)
            *isHsnSummary = true;
        return node;
    }
    case 10: {
        Node node = made(u"qrcode"_s);
        node.title = u"Orvane"_s;
        node.height = 50;
        node.width = 50;
        return node;
    }
    case 11: return made(u"image"_s);
    case 12: {
        Node node = made(u"icon"_s);
        node.value = firstIconName();
        node.height = 100;
        node.width = 100;
        return node;
    }
    case 13: {
        Node node = made(u"barcode"_s);
        node.title = u"12345678"_s;
        node.height = 50;
        node.width = 100;
        node.barcodeType = u"Code128"_s;
        return node;
    }
    case 14: {
        Node node = made(u"horizontalLine"_s);
        node.height = 2;
        node.width = 4;
        node.color = blackUpper;
        return node;
    }
    case 15: {
        Node node = textNode(u"priceCode"_s);
        node.textAlign = u"Left"_s;
        return node;
    }
    case 16: {
        Node node = container(u"rotation"_s);
        node.title = QString();
        node.angle = 90;
        return node;
    }
    case 17: {
        Node node = made(u"gstPercentageBreakup"_s);
        node.xAlignment = u"Center"_s;
        node.yAlignment = u"Start"_s;
        Node title = textNode(u"titleStyle"_s);
        title.title = u"Title Style"_s;
        title.textStyle = u"Normal"_s;
        Node value = textNode(u"valueStyle"_s);
        value.title = u"Value Style"_s;
        value.xAlignment = u"Center"_s;
        value.yAlignment = u"Start"_s;
        node.tableStyles = QList<Node>{title, value};
        return node;
    }
    case 18: {
        Node node = container(u"stack"_s);
        node.stackAlignment = u"Center"_s;
        node.stackXAlignment = 0;
        node.stackYAlignment = 0;
        return node;
    }
    case 19: {
        Node node = container(u"positioned"_s);
        node.positionedLeft = node.positionedRight = node.positionedTop = node.positionedBottom = 0;
        return node;
    }
    case 20: {
        Node node = container(u"opacity"_s);
        node.value = u"0.5"_s;
        return node;
    }
    default: {
        Node node;
        node.id = generateUId();
        return node;
    }
    }
}

TemplateWidgetModelV2 newReceiptNode(qint64 index, bool *isHsnSummary)
{
    switch (index) {
    case 0: {
        Node node = made(u"text"_s);
        node.title = QString();
        node.fontSize = 10;
        node.isBold = false;
        node.textAlign = u"Left"_s;
        node.topMargin = 0;
        return node;
    }
    case 1: return made(u"verticalSpace"_s);
    case 2: return made(u"horizontalSpace"_s);
    case 4: {
        Node node = container(u"row"_s);
        node.xAlignment = u"Start"_s;
        node.yAlignment = u"Center"_s;
        node.tableFooter = QList<Node>();
        return node;
    }
    case 7: return receiptTable();
    case 9:
        if (isHsnSummary)
            *isHsnSummary = true;
        return made(u"taxTable"_s);
    case 10: {
        Node node = made(u"qrcode"_s);
        node.title = u"Orvane"_s;
        node.height = 50;
        node.width = 50;
        return node;
    }
    case 11: return made(u"image"_s);
    case 12: {
        Node node = made(u"icon"_s);
        node.value = firstIconName();
        node.height = 100;
        node.width = 100;
        return node;
    }
    case 13: {
        Node node = made(u"barcode"_s);
        node.height = 50;
        node.width = 100;
        return node;
    }
    case 14: {
        Node node = made(u"horizontalLine"_s);
        node.title = u"-"_s;
        node.width = 0;
        return node;
    }
    case 16: {
        Node node = made(u"posColumn"_s);
        node.title = QString();
        node.flex = 1;
        return node;
    }
    case 17: {
        Node node = made(u"rowV2"_s);
        node.title = QString();
        return node;
    }
    case 18: {
        Node node = made(u"taxSummary"_s);
        node.title = QString();
        return node;
    }
    default: {
        Node node;
        node.id = generateUId();
        return node;
    }
    }
}

} // namespace design_studio
