#include "direct_sheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pdf::direct {

namespace {

// Qt sets a line in 64ths of a point; a width handed to it is cut down to one.
qint64 fixed(double points)
{
    return qint64(points * 64);
}

// The width a Text reports for its line: its natural width rounded up to a thousandth.
double reported(double natural)
{
    return std::ceil(natural * 1000) / 1000;
}

// Room a line must leave to be sure Qt keeps it on one line (as the layout layer's own test).
constexpr double fitMargin = 1.0;

} // namespace

Style Style::of(const TextStyle &style)
{
    return {Face::forStyle(style), style.size > 0 ? style.size : 12, style.underline, style.color};
}

Sheet::Sheet(Writer &writer, QSizeF page, QMarginsF margins)
    : m_writer(writer)
    , m_page(page)
    , m_margins(margins)
    , m_width(std::max(0.0, page.width() - margins.left() - margins.right()))
    , m_height(std::max(0.0, page.height() - margins.top() - margins.bottom()))
{
    writer.beginPage(page, QRectF(margins.left(), margins.top(), m_width, m_height));
}

bool Sheet::set(const Run &run, SetLine &line)
{
    if (!run.style.face || !run.style.face->set(run.text, run.style.size, line)) {
        fail();
        return false;
    }
    return true;
}

void Sheet::draw(const Run &run, const SetLine &line, double x, double top)
{
    if (line.glyphs.empty() || !m_drawable)
        return;
    const Face &face = *run.style.face;
    const double baseline = top + face.ascent(run.style.size);
    const QPointF at(m_margins.left() + x, m_margins.top() + baseline);
    m_writer.text(face, run.style.size, at, line, run.style.color);
    if (run.style.underline) {
        // As Qt's painter underlines a run: from the whole point at or left of its first
        // glyph to the one at or left of its end, flat ends.
        const auto grid = [](double points) { return double(qint64(points * 64)) / 64; };
        const Face::Decoration under = face.underline(run.style.size);
        const double left = std::floor(grid(at.x() + line.x.front()));
        const double right = std::floor(grid(at.x() + line.x.back()) + line.lastAdvance);
        const double y = grid(at.y()) + under.offset;
        m_writer.line(QPointF(left, y), QPointF(right, y), under.thickness, run.style.color, false);
    }
}

void Sheet::gap(double height)
{
    m_y += height;
}

void Sheet::text(const Run &run, TextAlign align)
{
    SetLine line;
    if (!set(run, line))
        return;
    const double height = run.style.face->lineHeight(run.style.size);
    if (line.natural + fitMargin > m_width) {
        fail();
        return;
    }
    double x = 0;
    if (align == TextAlign::center || align == TextAlign::right) {
        // Set again in the width of its own line: the alignment moves it by less than a point.
        const qint64 room = fixed(std::min(reported(line.natural), m_width));
        const qint64 used = std::llround(line.advance * 64);
        x = (align == TextAlign::center ? (room - used) / 2 : room - used) / 64.0;
    } else if (align == TextAlign::justify) {
        fail();
        return;
    }
    draw(run, line, x, m_y);
    m_y += height;
}

void Sheet::row(const std::vector<RowItem> &items, MainAxisAlignment alignment)
{
    struct Placed
    {
        SetLine line;
        double width = 0;
        double height = 0;
        bool text = false;
    };
    std::vector<Placed> placed(items.size());
    double allocated = 0;
    double cross = 0;
    int flexes = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const RowItem &item = items[i];
        Placed &p = placed[i];
        if (item.box) {
            p.width = *item.box;
            allocated += p.width;
            continue;
        }
        if (!set(item.run, p.line))
            return;
        p.text = true;
        p.height = item.run.style.face->lineHeight(item.run.style.size);
        cross = std::max(cross, p.height);
        if (item.expanded) {
            ++flexes;
            continue;
        }
        p.width = reported(p.line.natural);
        allocated += p.width;
    }
    // Each expanded text takes an equal share of what is free; the last the rest of it.
    const double freeSpace = std::max(0.0, m_width - allocated);
    double given = 0;
    int seen = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].expanded)
            continue;
        const double extent = ++seen == flexes ? freeSpace - given : freeSpace / flexes;
        given += extent;
        if (placed[i].line.natural + fitMargin > extent && !placed[i].line.glyphs.empty()) {
            fail();
            return;
        }
        placed[i].width = extent;
        allocated += extent;
    }
    const double remaining = std::max(0.0, m_width - allocated);
    double position = 0;
    double between = 0;
    if (alignment == MainAxisAlignment::center)
        position = remaining / 2;
    else if (alignment == MainAxisAlignment::end)
        position = remaining;
    else if (alignment == MainAxisAlignment::spaceBetween)
        between = items.size() > 1 ? remaining / double(items.size() - 1) : 0;
    else if (alignment != MainAxisAlignment::start) {
        fail();
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Placed &p = placed[i];
        // In 64ths of a point, halved as whole 64ths, as Qt's own layout rounds.
        const qint64 spare = fixed(p.width) - std::llround(p.line.advance * 64);
        const qint64 halfSpare = spare / 2;
        double offset = 0;
        if (items[i].expanded && items[i].align == TextAlign::center)
            offset = double(halfSpare) / 64.0;
        else if (items[i].expanded && items[i].align == TextAlign::right)
            offset = double(spare) / 64.0;
        if (p.text)
            draw(items[i].run, p.line, position + offset, m_y + (cross - p.height) / 2);
        position += p.width + between;
    }
    m_y += cross;
}

double Sheet::rowHeight(const std::vector<RowItem> &items)
{
    double cross = 0;
    for (const RowItem &item : items)
        if (!item.box && item.run.style.face)
            cross = std::max(cross, item.run.style.face->lineHeight(item.run.style.size));
    return cross;
}

void Sheet::centred(const Run &run)
{
    SetLine line;
    if (!set(run, line))
        return;
    if (line.natural + fitMargin > m_width) {
        fail();
        return;
    }
    // The Text is as wide as its line and set in that width; the column centres it.
    const double width = std::min(reported(line.natural), m_width);
    const qint64 halfSpare = (fixed(width) - std::llround(line.advance * 64)) / 2;
    const double own = double(halfSpare) / 64.0;
    draw(run, line, (m_width - width) / 2 + own, m_y);
    m_y += run.style.face->lineHeight(run.style.size);
}

std::vector<double> Sheet::rowHeights(const Grid &grid)
{
    std::vector<double> heights;
    heights.reserve(grid.rows.size());
    for (const Row &row : grid.rows) {
        if (row.spacer) {
            heights.push_back(*row.spacer);
            continue;
        }
        double height = 0;
        for (const Cell &cell : row.cells) {
            if (!cell.run.style.face) {
                fail();
                return {};
            }
            double lines = cell.run.style.face->lineHeight(cell.run.style.size);
            if (cell.below) {
                if (!cell.below->style.face) {
                    fail();
                    return {};
                }
                lines += cell.below->style.face->lineHeight(cell.below->style.size);
            }
            height = std::max(height, lines + cell.padding.top() + cell.padding.bottom());
        }
        heights.push_back(height);
    }
    return heights;
}

void Sheet::bar(double height, double bar, QColor color)
{
    if (m_drawable)
        m_writer.fill(
            QRectF(m_margins.left(), m_margins.top() + m_y + (height - bar) / 2, m_width, bar),
            color);
    m_y += height;
}

void Sheet::table(const Grid &grid)
{
    size_t columns = grid.shares.size();
    for (const Row &row : grid.rows)
        columns = std::max(columns, row.cells.size());
    const double shares = std::accumulate(grid.shares.begin(), grid.shares.end(), 0.0) +
                          double(columns - grid.shares.size());
    std::vector<double> widths(columns), lefts(columns, 0);
    for (size_t i = 0; i < columns; ++i)
        widths[i] =
            shares > 0 ? m_width * (i < grid.shares.size() ? grid.shares[i] : 1.0) / shares : 0;
    for (size_t i = 1; i < columns; ++i)
        lefts[i] = lefts[i - 1] + widths[i - 1];
    const double width = std::accumulate(widths.begin(), widths.end(), 0.0);

    struct Placed
    {
        SetLine line;
        double x = 0;
        double top = 0;
        SetLine below;
        double belowX = 0;
    };
    const double left = m_margins.left();
    const double tableTop = m_y;
    std::vector<double> rowTops;
    for (const Row &row : grid.rows) {
        std::vector<Placed> placed(row.cells.size());
        double height = 0;
        if (row.spacer) {
            height = *row.spacer;
        } else {
            for (size_t i = 0; i < row.cells.size(); ++i) {
                const Cell &cell = row.cells[i];
                const double inner =
                    std::max(0.0, widths[i] - cell.padding.left() - cell.padding.right());
                Placed &p = placed[i];
                if (!set(cell.run, p.line))
                    return;
                if (!p.line.glyphs.empty() && p.line.natural + grid.fitMargin > inner) {
                    fail();
                    return;
                }
                const qint64 room = fixed(inner);
                if (cell.align == TextAlign::justify) {
                    fail();
                    return;
                }
                const auto offset = [&cell, room](const SetLine &line) {
                    const qint64 used = std::llround(line.advance * 64);
                    if (cell.align == TextAlign::center)
                        return double((room - used) / 2) / 64.0;
                    if (cell.align == TextAlign::right)
                        return (room - used) / 64.0;
                    return 0.0;
                };
                p.x = offset(p.line) + lefts[i] + cell.padding.left();
                double lines = cell.run.style.face->lineHeight(cell.run.style.size);
                if (cell.below) {
                    if (!set(*cell.below, p.below))
                        return;
                    if (!p.below.glyphs.empty() && p.below.natural + grid.fitMargin > inner) {
                        fail();
                        return;
                    }
                    p.belowX = offset(p.below) + lefts[i] + cell.padding.left();
                    lines += cell.below->style.face->lineHeight(cell.below->style.size);
                }
                height = std::max(height, lines + cell.padding.top() + cell.padding.bottom());
            }
        }
        // The row's own fill and lines come first, as its decoration is painted under its
        // cells.
        if (m_drawable && row.fill.isValid() && row.fill.alpha() > 0)
            m_writer.fill(QRectF(left, m_margins.top() + m_y, width, height), row.fill);
        if (m_drawable && row.top) {
            const double y = m_margins.top() + m_y + row.top->width / 2;
            m_writer.line(QPointF(left, y), QPointF(left + width, y), row.top->width,
                          row.top->color);
        }
        if (m_drawable && row.bottom) {
            const double y = m_margins.top() + m_y + height - row.bottom->width / 2;
            m_writer.line(QPointF(left, y), QPointF(left + width, y), row.bottom->width,
                          row.bottom->color);
        }
        for (size_t i = 0; i < row.cells.size() && !row.spacer; ++i) {
            const Cell &cell = row.cells[i];
            const double first = cell.run.style.face->lineHeight(cell.run.style.size);
            const double own =
                first +
                (cell.below ? cell.below->style.face->lineHeight(cell.below->style.size) : 0);
            const double room = std::max(0.0, height - cell.padding.top() - cell.padding.bottom());
            double top = cell.padding.top();
            if (row.alignment == CellAlignment::middle)
                top += (room - own) / 2;
            else if (row.alignment == CellAlignment::bottom)
                top += room - own;
            draw(cell.run, placed[i].line, placed[i].x, m_y + top);
            if (cell.below)
                draw(*cell.below, placed[i].below, placed[i].belowX, m_y + top + first);
        }
        rowTops.push_back(m_y);
        m_y += height;
    }
    if (m_drawable && grid.lines && grid.lines->width > 0 && !rowTops.empty()) {
        const BorderSide &l = *grid.lines;
        const double top = m_margins.top();
        for (double rowTop : rowTops)
            m_writer.line(QPointF(left, top + rowTop), QPointF(left + width, top + rowTop), l.width,
                          l.color);
        m_writer.line(QPointF(left, top + m_y), QPointF(left + width, top + m_y), l.width, l.color);
        for (double x : lefts)
            m_writer.line(QPointF(left + x, top + tableTop), QPointF(left + x, top + m_y), l.width,
                          l.color);
        m_writer.line(QPointF(left + width, top + tableTop), QPointF(left + width, top + m_y),
                      l.width, l.color);
    }
    if (m_y > m_height + 0.01)
        fail();
}

} // namespace pdf::direct
