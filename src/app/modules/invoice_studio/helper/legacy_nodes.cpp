#include "app/modules/invoice_studio/helper/legacy_nodes.h"

#include "app/utils/u_id.h"

using namespace Qt::StringLiterals;

namespace invoice_studio {

namespace {

const QString blackLower = u"0xff000000"_s;
const QString blackUpper = u"0xFF000000"_s;
const QString unsetColour = u"0x00FFFFFF"_s;

Node made(const QString &type)
{
    Node node;
    node.id = generateUId();
    node.type = type;
    return node;
}

// A page text's defaults: a 10-point black upright text in the standard font.
Node pageText(const QString &type)
{
    Node node = made(type);
    node.title = QString();
    node.size = 10.0;
    node.color = blackLower;
    node.fillColor = u"Default"_s;
    node.topMargin = 0.0;
    node.yAlignment = u"Normal"_s;
    return node;
}

Node container()
{
    Node node = made(u"container"_s);
    node.height = 50.0;
    node.width = 50.0;
    node.color = blackUpper;
    node.fillColor = unsetColour;
    node.boarderWidth = 1.0;
    node.fullWidth = false;
    node.leftBorder = node.rightBorder = node.topBorder = node.bottomBorder = true;
    node.fixed = true;
    return node;
}

Node aligned(const QString &type, const QString &x, const QString &y)
{
    Node node = made(type);
    node.xAlignment = x;
    node.yAlignment = y;
    return node;
}

Node flexible()
{
    Node node = made(u"flexible"_s);
    node.fixed = true;
    return node;
}

Node qrCode()
{
    Node node = made(u"qrcode"_s);
    node.title = u"Orvane"_s;
    node.height = 50.0;
    node.width = 50.0;
    return node;
}

Node icon()
{
    Node node = made(u"icon"_s);
    node.height = 100.0;
    node.width = 100.0;
    node.value = u"Whatsapp"_s;
    return node;
}

Node column(const QString &title, const QString &value)
{
    Node node = made(u"tbHead"_s);
    node.title = title;
    node.value = value;
    node.xAlignment = u"Center"_s;
    return node;
}

QList<Node> emptyFooter(int cells)
{
    QList<Node> footer;
    for (int i = 0; i < cells; ++i) {
        Node cell = made(u"text"_s);
        cell.title = QString();
        footer.append(cell);
    }
    return footer;
}

Node tableBase()
{
    Node node = made(u"table"_s);
    node.size = 10.0;
    node.boarderColor = blackUpper;
    node.boarderWidth = 1.0;
    node.fullWidth = true;
    return node;
}

Node pageStyle(const QString &title, const QString &type)
{
    Node node = made(type);
    node.title = title;
    node.size = 10.0;
    node.color = blackUpper;
    node.fillColor = unsetColour;
    node.boarderColor = blackUpper;
    node.boarderWidth = 1.0;
    node.topMargin = 1.0;
    return node;
}

Node pageTable()
{
    Node node = tableBase();
    // "Show Table Footer" shows ticked on a new table; written so, the sales and purchase pages
    // and the preview all print the footer the panel shows (they read a missing flag apart).
    node.fullHeight = true;
    struct Head
    {
        const char16_t *title;
        double width;
        const char16_t *value;
    };
    for (const Head &head :
         {Head{u"S.NO", 2.0, u"$sNo"}, Head{u"Description of Goods", 5.0, u"$itemName"},
          Head{u"Quantity", 3.0, u"$quantity"}, Head{u"Rate", 3.0, u"$unitPrice"},
          Head{u"Amount", 2.5, u"$totalAmount"}}) {
        Node c = column(QString::fromUtf16(head.title), QString::fromUtf16(head.value));
        c.width = head.width;
        node.children.append(c);
    }
    node.tableFooter = emptyFooter(5);
    Node item = pageStyle(u"Item Style"_s, u"itemStyle"_s);
    // The item style's second background colour of alternate rows, and which rows take it.
    item.xAlignment = unsetColour;
    item.yAlignment = u"All Row"_s;
    node.tableStyles = {pageStyle(u"Header Style"_s, u"headerStyle"_s), item,
                        pageStyle(u"Footer Style"_s, u"footerStyle"_s)};
    return node;
}

Node receiptTable()
{
    Node node = tableBase();
    struct Head
    {
        const char16_t *title;
        qint64 flex;
        const char16_t *value;
    };
    // A receipt line is 12 units; the columns share it by `flex`.
    for (const Head &head :
         {Head{u"Item", 5, u"$itemName"}, Head{u"Qty", 1, u"$quantity"},
          Head{u"Price", 3, u"$unitPrice"}, Head{u"Amount", 3, u"$totalAmount"}}) {
        Node c = column(QString::fromUtf16(head.title), QString::fromUtf16(head.value));
        c.flex = head.flex;
        node.children.append(c);
    }
    node.tableFooter = emptyFooter(5);
    for (const auto &[title, type] :
         {std::pair{u"Header Style", u"headerStyle"}, std::pair{u"Item Style", u"itemStyle"},
          std::pair{u"Footer Style", u"footerStyle"}}) {
        Node style = made(QString::fromUtf16(type));
        style.title = QString::fromUtf16(title);
        node.tableStyles.append(style);
    }
    return node;
}

Node gstBreakup()
{
    Node node = aligned(u"gstPercentageBreakup"_s, u"Center"_s, u"Start"_s);
    Node title = pageText(u"titleStyle"_s);
    title.title = u"Title Style"_s;
    Node value = made(u"valueStyle"_s);
    value.title = u"Value Style"_s;
    value.size = 10.0;
    value.color = blackLower;
    value.fillColor = u"Default"_s;
    value.topMargin = 0.0;
    value.xAlignment = u"Center"_s;
    value.yAlignment = u"Start"_s;
    node.tableStyles = {title, value};
    return node;
}

Node rotation()
{
    Node node = made(u"rotation"_s);
    node.title = QString();
    node.borderRadius = 90.0;
    return node;
}

Node titled(const QString &type)
{
    Node node = made(type);
    node.title = QString();
    return node;
}

Node onlyId()
{
    Node node;
    node.id = generateUId();
    return node;
}

} // namespace

Node newPageNode(qint64 index, bool *isHsnSummary)
{
    switch (index) {
    case 0: return pageText(u"text"_s);
    case 1: return made(u"verticalSpace"_s);
    case 2: return made(u"horizontalSpace"_s);
    case 3: return container();
    case 4: return aligned(u"row"_s, u"Start"_s, u"Center"_s);
    case 5: return aligned(u"column"_s, u"Center"_s, u"Start"_s);
    case 6: return flexible();
    case 7: return pageTable();
    case 8: {
        Node node = made(u"tbHead"_s);
        node.width = 1.0;
        return node;
    }
    case 9:
        if (isHsnSummary)
            *isHsnSummary = true;
        return made(u"taxTable"_s);
    case 10: return qrCode();
    case 11: return made(u"image"_s);
    case 12: return icon();
    case 13: {
        Node node = made(u"barcode"_s);
        node.title = u"12345678"_s;
        node.height = 50.0;
        node.width = 100.0;
        node.color = u"Code128"_s;
        return node;
    }
    case 14: {
        Node node = made(u"horizontalLine"_s);
        node.height = 2.0;
        node.width = 4.0;
        node.color = blackUpper;
        return node;
    }
    case 15: return pageText(u"priceCode"_s);
    case 16: return rotation();
    case 17: return gstBreakup();
    default: return onlyId();
    }
}

Node newReceiptNode(qint64 index, bool *isHsnSummary)
{
    switch (index) {
    case 0: {
        Node node = titled(u"text"_s);
        node.size = 10.0;
        node.topMargin = 0.0;
        return node;
    }
    case 7: return receiptTable();
    case 13: {
        Node node = made(u"barcode"_s);
        node.height = 50.0;
        node.width = 100.0;
        return node;
    }
    case 14: {
        Node node = made(u"horizontalLine"_s);
        node.title = u"-"_s;
        node.width = 0.0;
        return node;
    }
    case 16: {
        Node node = titled(u"posColumn"_s);
        node.flex = 1;
        return node;
    }
    case 17: return titled(u"rowV2"_s);
    case 18: return titled(u"taxSummary"_s);
    default:
        if (index < 0 || index > 18)
            return onlyId();
        return newPageNode(index, isHsnSummary);
    }
}

const QList<WidgetLibararyContainer> &nodeLibrary()
{
    // The page palette is the version-2 one without the kinds this engine does not print.
    static const QList<WidgetLibararyContainer> tiles = widgetList.mid(0, 17);
    return tiles;
}

const QList<WidgetLibararyContainer> &posNodeLibrary()
{
    return posWidgetList;
}

const QList<WidgetLibararyContainer> &posColumnLibrary()
{
    return posWidgetListRow;
}

} // namespace invoice_studio
