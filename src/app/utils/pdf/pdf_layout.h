#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The document layout layer: an element tree laid out the way the template designers preview
// it. A parent hands each child the constraints it may use, the child answers with its size,
// the parent places it; painting then walks the placed tree. All measures are PDF points with
// the origin at the top left and y growing downwards.
namespace pdf {

inline constexpr double infinity = std::numeric_limits<double>::infinity();
// Millimetres to points, for page formats and margins given in millimetres.
inline constexpr double mm = 72.0 / 25.4;

struct Constraints
{
    double minWidth = 0;
    double maxWidth = infinity;
    double minHeight = 0;
    double maxHeight = infinity;

    static Constraints tight(QSizeF size);
    static Constraints loose(QSizeF size);
    bool boundedWidth() const { return maxWidth < infinity; }
    bool boundedHeight() const { return maxHeight < infinity; }
    Constraints loosened() const;
    Constraints deflated(const QMarginsF &margins) const;
    // Tightens to the given extents, kept within these constraints.
    Constraints tightenedTo(std::optional<double> width, std::optional<double> height) const;
    QSizeF constrain(QSizeF size) const;
};

// An element keeps the result of its last layout, so one element object stands in one place of
// one tree; build a new element for each place (and each page) it appears in.
class Element
{
public:
    virtual ~Element() = default;

    // Lays the element out within the constraints and returns (and keeps) its size.
    QSizeF layout(const Constraints &constraints);
    QSizeF size() const { return m_size; }
    // Where the parent placed this element, relative to the parent's top left.
    QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset) { m_offset = offset; }
    // Paints the element with its top left at the given point.
    virtual void paint(QPainter &painter, QPointF topLeft) const = 0;

protected:
    virtual QSizeF performLayout(const Constraints &constraints) = 0;

private:
    QSizeF m_size;
    QPointF m_offset;
};

using ElementPtr = std::shared_ptr<Element>;

// The most any element laid out on this thread since the last reset wanted beyond its
// constraints (points): how the page writer learns that content does not fit.
void resetOverflow();
double overflow();

// x from -1 (left) to 1 (right), y from -1 (bottom) to 1 (top): the designers' convention.
struct Alignment
{
    double x = 0;
    double y = 0;

    static constexpr Alignment topLeft() { return {-1, 1}; }
    static constexpr Alignment center() { return {0, 0}; }
    // The top left of a child of the given size placed in a box of the given size.
    QPointF place(QSizeF child, QSizeF box) const;
};

struct BorderSide
{
    double width = 1;
    QColor color = Qt::black;
    // The thinnest line the device draws (one pixel on screen), whatever `width` says.
    bool hairline = false;
};

struct Decoration
{
    QColor fill; // invalid: no fill
    std::optional<BorderSide> left, top, right, bottom;
    double radius = 0;

    static Decoration allSides(BorderSide side);
    bool isEmpty() const;
    void paint(QPainter &painter, const QRectF &rect) const;
};

// A box around at most one child: margin outside, decoration and padding inside. Without a
// child it takes all the room it is given (nothing in an unbounded direction).
class Box : public Element
{
public:
    ElementPtr child;
    std::optional<double> width;  // `infinity` fills the width available
    std::optional<double> height; // `infinity` fills the height available
    QMarginsF margin;
    QMarginsF padding;
    Decoration decoration;
    std::optional<Alignment> alignment;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

enum class MainAxisAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };
enum class CrossAxisAlignment { start, end, center, stretch };
enum class MainAxisSize { min, max };
enum class FlexFit { tight, loose };

// A child of a row or column that takes a share of the room left by its siblings.
class Flexible : public Element
{
public:
    Flexible(ElementPtr child, int flex = 1, FlexFit fit = FlexFit::loose);
    ElementPtr child;
    int flex;
    FlexFit fit;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

class Flex : public Element
{
public:
    enum class Direction { horizontal, vertical };
    explicit Flex(Direction direction)
        : direction(direction)
    {}

    Direction direction;
    std::vector<ElementPtr> children;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
    MainAxisSize mainAxisSize = MainAxisSize::max;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

// A child of a stack placed by its insets rather than by the stack's alignment.
class Positioned : public Element
{
public:
    explicit Positioned(ElementPtr child)
        : child(std::move(child))
    {}
    ElementPtr child;
    std::optional<double> left, top, right, bottom;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

// Children drawn over each other in order. The stack is as large as its largest unpositioned
// child; positioned children do not size it and may overflow it.
class Stack : public Element
{
public:
    std::vector<ElementPtr> children;
    Alignment alignment = Alignment::topLeft();

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

// A child turned about its centre (degrees, counterclockwise on the page, PDF's positive sense);
// the turned child's bounding box is what the parent lays out.
class Rotated : public Element
{
public:
    Rotated(ElementPtr child, double degrees)
        : child(std::move(child))
        , degrees(degrees)
    {}
    ElementPtr child;
    double degrees;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

class Opacity : public Element
{
public:
    Opacity(ElementPtr child, double opacity)
        : child(std::move(child))
        , opacity(opacity)
    {}
    ElementPtr child;
    double opacity;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;
};

// A child drawn no larger than the room it is given, its proportions kept: laid out at the
// room's width, and when it is then taller than the room, drawn smaller (laid out again at the
// width that is the room's once drawn smaller, where it may break into fewer lines). It is
// centred in the room and takes the room whole; in an unbounded room it keeps its own size.
class ScaledDown : public Element
{
public:
    explicit ScaledDown(ElementPtr child)
        : child(std::move(child))
    {}
    ElementPtr child;

    // The last layout's factor, 1 when the child fitted.
    double scale() const { return m_scale; }
    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;

private:
    double m_scale = 1;
};

// Short forms for the common trees.
std::shared_ptr<Flex> row(std::vector<ElementPtr> children,
                          MainAxisAlignment main = MainAxisAlignment::start,
                          CrossAxisAlignment cross = CrossAxisAlignment::center);
std::shared_ptr<Flex> column(std::vector<ElementPtr> children,
                             MainAxisAlignment main = MainAxisAlignment::start,
                             CrossAxisAlignment cross = CrossAxisAlignment::center);
std::shared_ptr<Flexible> expanded(ElementPtr child, int flex = 1);
std::shared_ptr<Flexible> flexible(ElementPtr child, int flex = 1);
// A box of a fixed size, optionally around a child (width or height may be `infinity`).
std::shared_ptr<Box> sizedBox(std::optional<double> width, std::optional<double> height,
                              ElementPtr child = {});
std::shared_ptr<Box> padded(ElementPtr child, QMarginsF padding);
std::shared_ptr<ScaledDown> scaledDown(ElementPtr child);

} // namespace pdf
