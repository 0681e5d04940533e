#include "pdf_table.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pdf {

int Table::columnCount() const
{
    size_t count = columnWidths.size();
    for (const TableRow &row : rows)
        count = std::max(count, row.cells.size());
    return static_cast<int>(count);
}

QSizeF Table::performLayout(const Constraints &constraints)
{
    const int columns = columnCount();
    auto widthOf = [&](int i) {
        return i < static_cast<int>(columnWidths.size()) ? columnWidths[size_t(i)]
                                                         : ColumnWidth::relative(1);
    };
    m_columnWidths.assign(size_t(columns), 0);
    double fixedTotal = 0;
    double shares = 0;
    for (int i = 0; i < columns; ++i) {
        const ColumnWidth w = widthOf(i);
        if (w.fixed) {
            m_columnWidths[size_t(i)] = std::max(0.0, w.value);
            fixedTotal += m_columnWidths[size_t(i)];
        } else {
            shares += std::max(0.0, w.value);
        }
    }
    if (constraints.boundedWidth()) {
        const double room = std::max(0.0, constraints.maxWidth - fixedTotal);
        for (int i = 0; i < columns; ++i)
            if (!widthOf(i).fixed)
                m_columnWidths[size_t(i)] =
                    shares > 0 ? room * std::max(0.0, widthOf(i).value) / shares : 0;
    } else {
        // Without a width to share, a relative column is as wide as its widest cell.
        for (const TableRow &row : rows)
            for (size_t i = 0; i < row.cells.size(); ++i)
                if (!widthOf(int(i)).fixed && row.cells[i].child) {
                    const TableCell &cell = row.cells[i];
                    const QSizeF s = cell.child->layout(Constraints{});
                    m_columnWidths[i] = std::max(
                        m_columnWidths[i], s.width() + cell.padding.left() + cell.padding.right());
                }
    }
    m_columnLefts.assign(size_t(columns), 0);
    for (int i = 1; i < columns; ++i)
        m_columnLefts[size_t(i)] = m_columnLefts[size_t(i - 1)] + m_columnWidths[size_t(i - 1)];
    const double width = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);

    m_rowHeights.clear();
    for (TableRow &row : rows) {
        double height = 0;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            TableCell &cell = row.cells[i];
            if (!cell.child)
                continue;
            const double inner =
                std::max(0.0, m_columnWidths[i] - cell.padding.left() - cell.padding.right());
            const QSizeF s = cell.child->layout(Constraints{inner, inner, 0, infinity});
            height = std::max(height, s.height() + cell.padding.top() + cell.padding.bottom());
        }
        for (size_t i = 0; i < row.cells.size(); ++i) {
            TableCell &cell = row.cells[i];
            if (!cell.child)
                continue;
            const double room = std::max(0.0, height - cell.padding.top() - cell.padding.bottom());
            if (row.alignment == CellAlignment::fill) {
                const double inner = cell.child->size().width();
                cell.child->layout(Constraints{inner, inner, room, room});
            }
            double y = cell.padding.top();
            if (row.alignment == CellAlignment::middle)
                y += (room - cell.child->size().height()) / 2;
            else if (row.alignment == CellAlignment::bottom)
                y += room - cell.child->size().height();
            cell.child->setOffset({m_columnLefts[i] + cell.padding.left(), y});
        }
        m_rowHeights.push_back(height);
    }
    return {width, std::accumulate(m_rowHeights.begin(), m_rowHeights.end(), 0.0)};
}

void Table::paintRows(QPainter &painter, QPointF topLeft, const std::vector<int> &rowIndexes) const
{
    const double width = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);
    double y = topLeft.y();
    std::vector<double> rowTops;
    for (int index : rowIndexes) {
        if (index < 0 || index >= static_cast<int>(rows.size()) ||
            index >= static_cast<int>(m_rowHeights.size()))
            continue;
        const TableRow &row = rows[size_t(index)];
        const double height = m_rowHeights[size_t(index)];
        row.decoration.paint(painter, QRectF(topLeft.x(), y, width, height));
        for (const TableCell &cell : row.cells)
            if (cell.child)
                cell.child->paint(painter, QPointF(topLeft.x(), y) + cell.child->offset());
        rowTops.push_back(y);
        y += height;
    }
    if (!lines || lines->width <= 0 || rowTops.empty())
        return;
    painter.save();
    QPen pen(lines->color, lines->width);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double top = topLeft.y();
    for (double rowTop : rowTops)
        painter.drawLine(QPointF(topLeft.x(), rowTop), QPointF(topLeft.x() + width, rowTop));
    painter.drawLine(QPointF(topLeft.x(), y), QPointF(topLeft.x() + width, y));
    for (double left : m_columnLefts)
        painter.drawLine(QPointF(topLeft.x() + left, top), QPointF(topLeft.x() + left, y));
    painter.drawLine(QPointF(topLeft.x() + width, top), QPointF(topLeft.x() + width, y));
    painter.restore();
}

void Table::paint(QPainter &painter, QPointF topLeft) const
{
    std::vector<int> all(rows.size());
    std::iota(all.begin(), all.end(), 0);
    paintRows(painter, topLeft, all);
}

} // namespace pdf
