#include "app/widgets/preview/preview_elements.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace preview {

Selectable::Selectable(pdf::ElementPtr child, QString id, Reaction reaction,
                       std::function<void()> select)
    : child(std::move(child))
    , id(std::move(id))
    , reaction(reaction)
    , select(std::move(select))
{}

QSizeF Selectable::performLayout(const pdf::Constraints &constraints)
{
    if (!child)
        return constraints.constrain({0, 0});
    child->setOffset({});
    return child->layout(constraints);
}

void Selectable::paint(QPainter &painter, QPointF topLeft) const
{
    if (PaintContext *context = PaintContext::current()) {
        const QRectF rect(topLeft, size());
        context->add({painter.transform().map(QPolygonF(rect)), this});
        if (lights()) {
            const QColor tint = context->tintOf(id);
            if (tint.isValid() && tint.alpha() > 0)
                painter.fillRect(rect, tint);
        }
    }
    if (child)
        child->paint(painter, topLeft + child->offset());
}

namespace {
thread_local PaintContext *currentContext = nullptr;
} // namespace

PaintContext::PaintContext(std::function<QColor(const QString &id)> tintOf)
    : m_tintOf(std::move(tintOf))
    , m_outer(currentContext)
{
    currentContext = this;
}

PaintContext::~PaintContext()
{
    currentContext = m_outer;
}

PaintContext *PaintContext::current()
{
    return currentContext;
}

QSizeF Clip::performLayout(const pdf::Constraints &constraints)
{
    if (!child)
        return constraints.constrain({0, 0});
    child->setOffset({});
    return child->layout(constraints);
}

void Clip::paint(QPainter &painter, QPointF topLeft) const
{
    if (!child)
        return;
    painter.save();
    painter.setClipRect(QRectF(topLeft, size()), Qt::IntersectClip);
    child->paint(painter, topLeft + child->offset());
    painter.restore();
}

QSizeF Grid::performLayout(const pdf::Constraints &constraints)
{
    const int perRow = std::max(columns, 1);
    const double ratio = std::isfinite(heightPerWidth) && heightPerWidth > 0 ? heightPerWidth : 1;
    double cellWidth = 0;
    if (constraints.boundedWidth()) {
        cellWidth = constraints.maxWidth / perRow;
    } else {
        for (const pdf::ElementPtr &cell : cells)
            if (cell)
                cellWidth = std::max(cellWidth, cell->layout(pdf::Constraints{}).width());
    }
    m_cell = QSizeF(cellWidth, cellWidth * ratio);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i])
            continue;
        cells[i]->layout(pdf::Constraints::tight(m_cell));
        const int column = int(i) % perRow;
        const int row = int(i) / perRow;
        cells[i]->setOffset({column * m_cell.width(), row * m_cell.height()});
    }
    const size_t rowCount = (cells.size() + size_t(perRow) - 1) / size_t(perRow);
    const auto rows = double(rowCount);
    return {m_cell.width() * perRow, m_cell.height() * rows};
}

void Grid::paint(QPainter &painter, QPointF topLeft) const
{
    for (const pdf::ElementPtr &cell : cells)
        if (cell)
            cell->paint(painter, topLeft + cell->offset());
}

pdf::ElementPtr paper(pdf::ElementPtr content, std::optional<double> width,
                      std::optional<double> height, QMarginsF padding, QMarginsF margin)
{
    auto sheet = std::make_shared<pdf::Box>();
    sheet->child = std::move(content);
    sheet->width = width;
    sheet->height = height;
    sheet->padding = padding;
    // Paper, whatever the theme: the preview shows what the printer puts on it.
    sheet->decoration.fill = Qt::white;
    auto around = std::make_shared<pdf::Box>();
    around->margin = margin;
    around->child = std::move(sheet);
    if (!width || *width != pdf::infinity)
        around->alignment = pdf::Alignment{0, 1};
    return around;
}

QMarginsF allSides(double value)
{
    return {value, value, value, value};
}

} // namespace preview
