#pragma once

#include "pdf_layout.h"

namespace pdf {

enum class CellAlignment { top, middle, bottom, fill };

struct TableCell
{
    TableCell(ElementPtr child = {}, QMarginsF padding = {})
        : child(std::move(child))
        , padding(padding)
    {}
    ElementPtr child;
    QMarginsF padding;
};

struct TableRow
{
    std::vector<TableCell> cells;
    Decoration decoration; // fill and border sides of the whole row
    CellAlignment alignment = CellAlignment::middle;
};

struct ColumnWidth
{
    double value = 1;
    bool fixed = false; // points rather than a share of what the fixed columns leave

    static ColumnWidth relative(double share) { return {share, false}; }
    static ColumnWidth points(double width) { return {width, true}; }
};

// Rows of cells in columns of relative (or fixed) widths. In a multi-page body a table breaks
// between rows, never inside one, and its first `headerRows` rows start every page it reaches.
class Table : public Element
{
public:
    std::vector<TableRow> rows;
    std::vector<ColumnWidth> columnWidths; // a missing entry counts as a share of 1
    int headerRows = 0;
    // Outer and inner lines of the whole grid; none when absent.
    std::optional<BorderSide> lines;

    // After layout: the height of each row and the left edge of each column.
    const std::vector<double> &rowHeights() const { return m_rowHeights; }
    const std::vector<double> &columnLefts() const { return m_columnLefts; }
    // Paints the given rows one under another, the first at topLeft.
    void paintRows(QPainter &painter, QPointF topLeft, const std::vector<int> &rowIndexes) const;
    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;

private:
    int columnCount() const;
    std::vector<double> m_rowHeights;
    std::vector<double> m_columnLefts;
    std::vector<double> m_columnWidths;
};

} // namespace pdf
