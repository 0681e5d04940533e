#pragma once

#include "direct_pdf.h"
#include "pdf_layout.h"
#include "pdf_table.h"

#include <QMarginsF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One sheet of a statement drawn straight into a direct::Writer, its body placed as the layout
// layer places a MultiPage's body: elements one under another from the top of the content
// area, each as its element (Text, a centred row, a table of single-line cells, a gap) would
// lay itself out, to the 64th of a point Qt's lines are set in. Anything the layout layer would
// set otherwise (a cell that wraps, a letter from another font, a body taller than the sheet)
// marks the sheet as not drawable, and the caller writes the document through the layout layer.
namespace pdf::direct {

struct Style
{
    std::shared_ptr<Face> face;
    double size = 12;
    bool underline = false;
    QColor color = Qt::black;

    static Style of(const TextStyle &style);
};

struct Run
{
    QString text;
    Style style;
};

// A child of a row: a text at its natural width, an empty box of a fixed width, or a text that
// takes what the others leave (an `expanded` one).
struct RowItem
{
    Run run;
    std::optional<double> box;
    bool expanded = false;
    // Within an expanded text's share.
    TextAlign align = TextAlign::left;
};

struct Cell
{
    Run run;
    TextAlign align = TextAlign::left;
    QMarginsF padding;
    // A second line under the first, aligned alike (a stretched Column of two texts).
    std::optional<Run> below = std::nullopt;
};

struct Row
{
    std::vector<Cell> cells;
    CellAlignment alignment = CellAlignment::middle;
    std::optional<BorderSide> top;
    std::optional<BorderSide> bottom;
    // A row of one empty box of this height (a spacer) instead of cells.
    std::optional<double> spacer;
    QColor fill; // invalid: none
};

struct Grid
{
    std::vector<double> shares;
    std::optional<BorderSide> lines;
    std::vector<Row> rows;
    // Room a cell's line must leave to be drawn here. Within it the layout layer breaks the
    // line as Qt does, where the advances pass the width, which keeps a line that fits on one.
    double fitMargin = 1.0;
};

class Sheet
{
public:
    Sheet(Writer &writer, QSizeF page, QMarginsF margins);

    // False once anything could not be drawn as the layout layer would draw it.
    bool drawable() const { return m_drawable && m_y <= m_height + 0.01; }
    double width() const { return m_width; }

    double y() const { return m_y; }
    double height() const { return m_height; }
    // Where the next element goes, from the top of the content area.
    void moveTo(double y) { m_y = y; }

    void gap(double height);
    // A text centred in the body's width, as a centred Text in a Column as wide as the body.
    void centred(const Run &run);
    // The heights the table's rows take (empty when a cell cannot be set as one line).
    std::vector<double> rowHeights(const Grid &grid);
    // A row's height as `row` lays it out, without drawing it.
    double rowHeight(const std::vector<RowItem> &items);
    // A Text element in the body; centred and right-aligned texts are as wide as their line, so
    // they start at the content's left edge, as the layout layer sets them.
    void text(const Run &run, TextAlign align);
    // A row (Flex) as wide as the body.
    void row(const std::vector<RowItem> &items, MainAxisAlignment alignment);
    // A box as wide as the body and `height` tall with a filled bar of `bar` at its middle.
    void bar(double height, double bar, QColor color);
    void table(const Grid &grid);

private:
    bool set(const Run &run, SetLine &line);
    void draw(const Run &run, const SetLine &line, double x, double top);
    void fail() { m_drawable = false; }

    Writer &m_writer;
    QSizeF m_page;
    QMarginsF m_margins;
    double m_width = 0;
    double m_height = 0;
    double m_y = 0;
    bool m_drawable = true;
};

} // namespace pdf::direct
