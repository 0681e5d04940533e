#include "app/modules/invoice_studio/helper/legacy_table_rules.h"

#include "app/utils/u_id.h"
#include "app/widgets/reorder_list.h"

using namespace Qt::StringLiterals;

namespace invoice_studio {

using Node = TemplateWidgetModel;

const Node *styleOf(const Node &node, const QString &key)
{
    for (const Node &style : node.tableStyles)
        if (style.type == key)
            return &style;
    return nullptr;
}

Node *styleOf(Node &node, const QString &key)
{
    for (Node &style : node.tableStyles)
        if (style.type == key)
            return &style;
    return nullptr;
}

Node newFooterCell()
{
    Node cell;
    cell.id = generateUId();
    cell.title = QString();
    cell.type = u"text"_s;
    return cell;
}

Node &footerCellAt(Node &table, qsizetype index)
{
    while (table.tableFooter.size() <= index)
        table.tableFooter.append(newFooterCell());
    return table.tableFooter[index];
}

void addTableColumn(Node &table, Node column, Node cell)
{
    const qsizetype at = table.children.size();
    table.children.append(std::move(column));
    if (table.tableFooter.size() < at)
        footerCellAt(table, at - 1);
    table.tableFooter.insert(at, std::move(cell));
}

bool removeTableColumn(Node &table, const QString &columnId)
{
    for (qsizetype i = 0; i < table.children.size(); ++i) {
        Node &column = table.children[i];
        if (column.id == columnId) {
            table.children.removeAt(i);
            if (i < table.tableFooter.size())
                table.tableFooter.removeAt(i);
            return true;
        }
        // A heading group's columns have no footer cells of their own.
        for (qsizetype j = 0; j < column.children.size(); ++j) {
            if (column.children.at(j).id == columnId) {
                column.children.removeAt(j);
                return true;
            }
        }
    }
    return false;
}

void moveTableColumn(Node &table, qsizetype from, qsizetype slot)
{
    const qsizetype count = table.children.size();
    if (from < 0 || from >= count || slot < 0 || slot > count)
        return;
    reorder::move(table.children, from, slot);
    footerCellAt(table, count - 1);
    // The cells of the columns only: spare cells past the last column stay where they are.
    QList<Node> cells = table.tableFooter.mid(0, count);
    reorder::move(cells, from, slot);
    for (qsizetype i = 0; i < count; ++i)
        table.tableFooter[i] = cells.at(i);
}

qint64 receiptWidthTotal(const Node &table)
{
    qint64 total = 0;
    for (const Node &column : table.children)
        if (column.type == u"tbHead"_s)
            total += column.flex.value_or(1);
    return total;
}

std::optional<qint64> receiptWidthMismatch(const QList<Node> &nodes)
{
    for (const Node &node : nodes) {
        if (node.type == u"table"_s) {
            const qint64 total = receiptWidthTotal(node);
            if (total != 12)
                return total;
        }
        if (const std::optional<qint64> inner = receiptWidthMismatch(node.children))
            return inner;
    }
    return std::nullopt;
}

QString receiptWidthWarning(qint64 total)
{
    return u"The column widths add up to %1; a receipt line takes 12."_s.arg(total);
}

namespace {

void settleLine(Node &node)
{
    for (std::optional<bool> *flag : {&node.bottomBorder, &node.leftBorder, &node.rightBorder})
        if (!*flag)
            *flag = false;
}

} // namespace

void settleReceiptFlags(Node &node)
{
    const QString type = node.type.value_or(QString());
    if (type == u"text"_s || type == u"posColumn"_s || type == u"rowV2"_s)
        settleLine(node);
    if (type == u"table"_s) {
        for (Node &style : node.tableStyles) {
            settleLine(style);
            // The item style's `topBorder` puts the item name on a line of its own.
            if (style.type == u"itemStyle"_s && !style.topBorder)
                style.topBorder = false;
        }
        // "Show Tax" shows unticked and "Show Table Footer" ticked while unset; the reader
        // takes a missing one the other way.
        if (!node.topBorder)
            node.topBorder = false;
        if (!node.fullHeight)
            node.fullHeight = true;
    }
    for (Node &child : node.children)
        settleReceiptFlags(child);
}

} // namespace invoice_studio
