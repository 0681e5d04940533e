#pragma once

#include "app/utils/pdf/pdf_layout.h"

#include <QColor>
#include <QMarginsF>
#include <QPolygonF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The pieces a template designer's preview is made of: the same layout-layer elements the PDF
// prints, on white paper, with the template's nodes that meet the pointer marked, so that what
// the designer shows is laid out by the engine that prints it.
namespace preview {

// A node of the preview that meets the pointer. While a preview view paints, each one leaves its
// placed shape behind (turned with a rotated parent), which is how the view finds the node under
// the mouse; off a view it paints its child and nothing else.
class Selectable : public pdf::Element
{
public:
    enum class Reaction {
        lights,    // tinted under the pointer and while selected; takes clicks
        clickOnly, // takes clicks only
    };

    Selectable(pdf::ElementPtr child, QString id, Reaction reaction, std::function<void()> select);

    pdf::ElementPtr child;
    QString id;
    Reaction reaction;
    std::function<void()> select;

    bool lights() const { return reaction == Reaction::lights; }
    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const pdf::Constraints &constraints) override;
};

// Where a selectable node was painted, in the painter's device coordinates.
struct Region
{
    QPolygonF shape;
    const Selectable *node = nullptr;
};

// What a view hands the nodes it paints: the tint each node wears, and a place for their
// regions. One lives on the view's stack while it paints (nested ones hide the outer).
class PaintContext
{
public:
    explicit PaintContext(std::function<QColor(const QString &id)> tintOf);
    ~PaintContext();
    PaintContext(const PaintContext &) = delete;
    PaintContext &operator=(const PaintContext &) = delete;

    static PaintContext *current();
    QColor tintOf(const QString &id) const { return m_tintOf ? m_tintOf(id) : QColor(); }
    void add(Region region) { m_regions.push_back(std::move(region)); }
    // In paint order: a node comes after the nodes around it and under it.
    std::vector<Region> takeRegions() { return std::move(m_regions); }

private:
    std::function<QColor(const QString &id)> m_tintOf;
    std::vector<Region> m_regions;
    PaintContext *m_outer = nullptr;
};

// Its child painted within its own box only: a label grid taller than its frame.
class Clip : public pdf::Element
{
public:
    explicit Clip(pdf::ElementPtr child)
        : child(std::move(child))
    {}
    pdf::ElementPtr child;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const pdf::Constraints &constraints) override;
};

// Cells in rows of `columns`, each cell a share of the width given and `heightPerWidth` times
// as high as it is wide, with no gaps; a cell's content is laid out within it from the top left.
// Without a bounded width the cells take the widest content.
class Grid : public pdf::Element
{
public:
    std::vector<pdf::ElementPtr> cells;
    int columns = 1;
    double heightPerWidth = 1;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const pdf::Constraints &constraints) override;

private:
    QSizeF m_cell;
};

// The outer margin of every sheet of paper in a preview, between it and its neighbours.
inline constexpr double paperMargin = 15;

// A white sheet around `content`: `width` and `height` fixed, `pdf::infinity` for all the room
// there is, or left out to take the content's; `padding` inside the sheet, `margin` outside it.
// A sheet narrower than the view is centred across it.
pdf::ElementPtr paper(pdf::ElementPtr content, std::optional<double> width,
                      std::optional<double> height, QMarginsF padding,
                      QMarginsF margin = QMarginsF(paperMargin, paperMargin, paperMargin,
                                                   paperMargin));

QMarginsF allSides(double value);

} // namespace preview
