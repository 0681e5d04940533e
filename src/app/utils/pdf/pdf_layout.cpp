#include "pdf_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

double clampTo(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

// A child of unbounded or nan size would poison every sum above it.
QSizeF finite(QSizeF size)
{
    auto fix = [](double v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; };
    return {fix(size.width()), fix(size.height())};
}

} // namespace

Constraints Constraints::tight(QSizeF size)
{
    return {size.width(), size.width(), size.height(), size.height()};
}

Constraints Constraints::loose(QSizeF size)
{
    return {0, size.width(), 0, size.height()};
}

Constraints Constraints::loosened() const
{
    return {0, maxWidth, 0, maxHeight};
}

Constraints Constraints::deflated(const QMarginsF &m) const
{
    const double h = m.left() + m.right();
    const double v = m.top() + m.bottom();
    Constraints c;
    c.minWidth = std::max(0.0, minWidth - h);
    c.maxWidth = std::max(c.minWidth, maxWidth - h);
    c.minHeight = std::max(0.0, minHeight - v);
    c.maxHeight = std::max(c.minHeight, maxHeight - v);
    return c;
}

Constraints Constraints::tightenedTo(std::optional<double> width,
                                     std::optional<double> height) const
{
    Constraints c = *this;
    if (width) {
        // Filling an unbounded width means nothing: the extent is left to the content.
        const double w = *width == infinity ? maxWidth : *width;
        if (std::isfinite(w))
            c.minWidth = c.maxWidth = clampTo(w, minWidth, maxWidth);
    }
    if (height) {
        const double h = *height == infinity ? maxHeight : *height;
        if (std::isfinite(h))
            c.minHeight = c.maxHeight = clampTo(h, minHeight, maxHeight);
    }
    return c;
}

QSizeF Constraints::constrain(QSizeF size) const
{
    return {clampTo(size.width(), minWidth, maxWidth),
            clampTo(size.height(), minHeight, maxHeight)};
}

namespace {
thread_local double tl_overflow = 0;
}

void resetOverflow()
{
    tl_overflow = 0;
}

double overflow()
{
    return tl_overflow;
}

QSizeF Element::layout(const Constraints &constraints)
{
    const QSizeF wanted = finite(performLayout(constraints));
    tl_overflow = std::max({tl_overflow, wanted.width() - constraints.maxWidth,
                            wanted.height() - constraints.maxHeight});
    m_size = finite(constraints.constrain(wanted));
    return m_size;
}

QPointF Alignment::place(QSizeF child, QSizeF box) const
{
    const double dx = (box.width() - child.width()) / 2;
    const double dy = (box.height() - child.height()) / 2;
    return {dx + x * dx, dy - y * dy};
}

Decoration Decoration::allSides(BorderSide side)
{
    Decoration d;
    d.left = d.top = d.right = d.bottom = side;
    return d;
}

bool Decoration::isEmpty() const
{
    return (!fill.isValid() || fill.alpha() == 0) && !left && !top && !right && !bottom;
}

void Decoration::paint(QPainter &painter, const QRectF &rect) const
{
    if (isEmpty())
        return;
    painter.save();
    const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
    if (fill.isValid() && fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        if (r > 0)
            painter.drawRoundedRect(rect, r, r);
        else
            painter.drawRect(rect);
    }
    painter.setBrush(Qt::NoBrush);
    auto pen = [](const BorderSide &side) {
        QPen p(side.color, side.hairline ? 0.0 : side.width);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    };
    auto drawable = [](const std::optional<BorderSide> &s) {
        return s && (s->width > 0 || s->hairline);
    };
    // The width a side takes up inside the box.
    auto inset = [](const BorderSide &side) { return side.hairline ? 0.0 : side.width; };
    const bool uniform = left && top && right && bottom && left->width == top->width &&
                         left->width == right->width && left->width == bottom->width &&
                         !left->hairline && !top->hairline && !right->hairline &&
                         !bottom->hairline && left->color == top->color &&
                         left->color == right->color && left->color == bottom->color;
    if (uniform && drawable(left)) {
        // Stroked inside the box so a border never spills over a neighbour.
        const double w = left->width;
        const QRectF inner = rect.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        painter.setPen(pen(*left));
        if (r > 0)
            painter.drawRoundedRect(inner, std::max(0.0, r - w / 2), std::max(0.0, r - w / 2));
        else
            painter.drawRect(inner);
    } else {
        if (top && drawable(top)) {
            painter.setPen(pen(*top));
            const double y = rect.top() + inset(*top) / 2;
            painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        }
        if (bottom && drawable(bottom)) {
            painter.setPen(pen(*bottom));
            const double y = rect.bottom() - inset(*bottom) / 2;
            painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        }
        if (left && drawable(left)) {
            painter.setPen(pen(*left));
            const double x = rect.left() + inset(*left) / 2;
            painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        }
        if (right && drawable(right)) {
            painter.setPen(pen(*right));
            const double x = rect.right() - inset(*right) / 2;
            painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        }
    }
    painter.restore();
}

QSizeF Box::performLayout(const Constraints &constraints)
{
    const Constraints outer = constraints.deflated(margin);
    const Constraints inner = outer.tightenedTo(width, height);
    const Constraints content = inner.deflated(padding);
    QSizeF contentSize;
    if (child) {
        if (alignment) {
            const QSizeF childSize = child->layout(content.loosened());
            // An aligned child is placed in all the room there is; in an unbounded direction
            // the box hugs the child.
            contentSize = content.constrain(
                {content.boundedWidth() ? content.maxWidth : childSize.width(),
                 content.boundedHeight() ? content.maxHeight : childSize.height()});
            child->setOffset(alignment->place(childSize, contentSize) +
                             QPointF(padding.left(), padding.top()));
        } else {
            contentSize = child->layout(content);
            child->setOffset({padding.left(), padding.top()});
        }
    } else {
        contentSize = content.constrain({content.boundedWidth() ? content.maxWidth : 0,
                                         content.boundedHeight() ? content.maxHeight : 0});
    }
    const QSizeF boxSize =
        inner.constrain({contentSize.width() + padding.left() + padding.right(),
                         contentSize.height() + padding.top() + padding.bottom()});
    // A fixed size beyond the room there is gets the room, and the excess is reported.
    auto excess = [](std::optional<double> wanted, double room) {
        return wanted && std::isfinite(*wanted) ? std::max(0.0, *wanted - room) : 0.0;
    };
    return {boxSize.width() + margin.left() + margin.right() + excess(width, outer.maxWidth),
            boxSize.height() + margin.top() + margin.bottom() + excess(height, outer.maxHeight)};
}

void Box::paint(QPainter &painter, QPointF topLeft) const
{
    const QPointF boxOrigin = topLeft + QPointF(margin.left(), margin.top());
    const QRectF rect(boxOrigin, QSizeF(size().width() - margin.left() - margin.right(),
                                        size().height() - margin.top() - margin.bottom()));
    decoration.paint(painter, rect);
    if (child)
        child->paint(painter, boxOrigin + child->offset());
}

Flexible::Flexible(ElementPtr child, int flex, FlexFit fit)
    : child(std::move(child))
    , flex(flex)
    , fit(fit)
{}

QSizeF Flexible::performLayout(const Constraints &constraints)
{
    if (!child)
        return constraints.constrain({0, 0});
    child->setOffset({});
    return child->layout(constraints);
}

void Flexible::paint(QPainter &painter, QPointF topLeft) const
{
    if (child)
        child->paint(painter, topLeft);
}

QSizeF Flex::performLayout(const Constraints &constraints)
{
    const bool horizontal = direction == Direction::horizontal;
    auto mainOf = [&](QSizeF s) { return horizontal ? s.width() : s.height(); };
    auto crossOf = [&](QSizeF s) { return horizontal ? s.height() : s.width(); };
    const double maxMain = horizontal ? constraints.maxWidth : constraints.maxHeight;
    const double minMain = horizontal ? constraints.minWidth : constraints.minHeight;
    const double maxCross = horizontal ? constraints.maxHeight : constraints.maxWidth;
    const double minCross = horizontal ? constraints.minHeight : constraints.minWidth;
    const bool canFlex = std::isfinite(maxMain);
    const bool stretch =
        crossAxisAlignment == CrossAxisAlignment::stretch && std::isfinite(maxCross);

    auto childConstraints = [&](double mainMin, double mainMax) {
        const double crossMin = stretch ? maxCross : 0;
        return horizontal ? Constraints{mainMin, mainMax, crossMin, maxCross}
                          : Constraints{crossMin, maxCross, mainMin, mainMax};
    };

    auto flexOf = [](const ElementPtr &e) {
        auto *f = dynamic_cast<Flexible *>(e.get());
        return f && f->flex > 0 ? f : nullptr;
    };

    double allocated = 0;
    double crossSize = 0;
    int totalFlex = 0;
    Flexible *lastFlexible = nullptr;
    for (const ElementPtr &child : children) {
        if (!child)
            continue;
        if (auto *f = flexOf(child); f && canFlex) {
            totalFlex += f->flex;
            lastFlexible = f;
            continue;
        }
        const QSizeF s = child->layout(childConstraints(0, infinity));
        allocated += mainOf(s);
        crossSize = std::max(crossSize, crossOf(s));
    }
    if (totalFlex > 0) {
        const double freeSpace = std::max(0.0, maxMain - allocated);
        const double perFlex = freeSpace / totalFlex;
        double flexAllocated = 0;
        double extentsGiven = 0;
        for (const ElementPtr &child : children) {
            Flexible *f = child ? flexOf(child) : nullptr;
            if (!f)
                continue;
            // Shares are fixed up front: a loose child that stays small leaves its rest unused.
            const double extent = f == lastFlexible ? freeSpace - extentsGiven : perFlex * f->flex;
            extentsGiven += extent;
            const QSizeF s = child->layout(
                childConstraints(f->fit == FlexFit::tight ? extent : 0, std::max(0.0, extent)));
            flexAllocated += mainOf(s);
            crossSize = std::max(crossSize, crossOf(s));
        }
        allocated += flexAllocated;
    }

    const double idealMain = canFlex && mainAxisSize == MainAxisSize::max ? maxMain : allocated;
    const double mainSize = clampTo(idealMain, minMain, maxMain);
    crossSize = stretch ? maxCross : clampTo(crossSize, minCross, maxCross);

    const double remaining = std::max(0.0, mainSize - allocated);
    const auto count = static_cast<double>(
        std::count_if(children.begin(), children.end(), [](const ElementPtr &e) { return !!e; }));
    double leading = 0;
    double between = 0;
    switch (mainAxisAlignment) {
    case MainAxisAlignment::start: break;
    case MainAxisAlignment::end: leading = remaining; break;
    case MainAxisAlignment::center: leading = remaining / 2; break;
    case MainAxisAlignment::spaceBetween: between = count > 1 ? remaining / (count - 1) : 0; break;
    case MainAxisAlignment::spaceAround:
        between = count > 0 ? remaining / count : 0;
        leading = between / 2;
        break;
    case MainAxisAlignment::spaceEvenly:
        between = count > 0 ? remaining / (count + 1) : 0;
        leading = between;
        break;
    }

    double position = leading;
    for (const ElementPtr &child : children) {
        if (!child)
            continue;
        const QSizeF s = child->size();
        double cross = 0;
        switch (crossAxisAlignment) {
        case CrossAxisAlignment::start:
        case CrossAxisAlignment::stretch: break;
        case CrossAxisAlignment::end: cross = crossSize - crossOf(s); break;
        case CrossAxisAlignment::center: cross = (crossSize - crossOf(s)) / 2; break;
        }
        child->setOffset(horizontal ? QPointF(position, cross) : QPointF(cross, position));
        position += mainOf(s) + between;
    }
    // Children that need more than the room there is are reported by their real extent; the
    // caller sees the overflow, the flex itself stays within its constraints.
    const double needed = std::max(mainSize, allocated);
    return horizontal ? QSizeF(needed, crossSize) : QSizeF(crossSize, needed);
}

void Flex::paint(QPainter &painter, QPointF topLeft) const
{
    for (const ElementPtr &child : children)
        if (child)
            child->paint(painter, topLeft + child->offset());
}

QSizeF Positioned::performLayout(const Constraints &constraints)
{
    if (!child)
        return {};
    child->setOffset({});
    return child->layout(constraints);
}

void Positioned::paint(QPainter &painter, QPointF topLeft) const
{
    if (child)
        child->paint(painter, topLeft);
}

QSizeF Stack::performLayout(const Constraints &constraints)
{
    QSizeF size(0, 0);
    bool anyAligned = false;
    for (const ElementPtr &child : children) {
        if (!child || dynamic_cast<Positioned *>(child.get()))
            continue;
        anyAligned = true;
        size = size.expandedTo(child->layout(constraints.loosened()));
    }
    size = anyAligned
               ? constraints.constrain(size)
               : constraints.constrain({constraints.boundedWidth() ? constraints.maxWidth : 0,
                                        constraints.boundedHeight() ? constraints.maxHeight : 0});
    for (const ElementPtr &child : children) {
        if (!child)
            continue;
        auto *p = dynamic_cast<Positioned *>(child.get());
        if (!p) {
            child->setOffset(alignment.place(child->size(), size));
            continue;
        }
        Constraints c;
        if (p->left && p->right)
            c.minWidth = c.maxWidth = std::max(0.0, size.width() - *p->left - *p->right);
        if (p->top && p->bottom)
            c.minHeight = c.maxHeight = std::max(0.0, size.height() - *p->top - *p->bottom);
        const QSizeF s = child->layout(c);
        const QPointF aligned = alignment.place(s, size);
        const double x = p->left    ? *p->left
                         : p->right ? size.width() - *p->right - s.width()
                                    : aligned.x();
        const double y = p->top      ? *p->top
                         : p->bottom ? size.height() - *p->bottom - s.height()
                                     : aligned.y();
        child->setOffset({x, y});
    }
    return size;
}

void Stack::paint(QPainter &painter, QPointF topLeft) const
{
    for (const ElementPtr &child : children)
        if (child)
            child->paint(painter, topLeft + child->offset());
}

QSizeF Rotated::performLayout(const Constraints &constraints)
{
    if (!child)
        return constraints.constrain({0, 0});
    // A quarter turn swaps what the child may use; any other angle leaves it unbounded, since
    // its bounding box then depends on both extents.
    const double turns = std::fmod(std::abs(degrees), 180.0);
    Constraints c = constraints.loosened();
    if (std::abs(turns - 90) < 1e-9)
        std::swap(c.maxWidth, c.maxHeight);
    else if (turns > 1e-9)
        c = Constraints{};
    const QSizeF s = child->layout(c);
    QTransform t;
    t.rotate(degrees);
    const QRectF box = t.mapRect(QRectF(QPointF(0, 0), s));
    // Rounding noise of the sine and cosine must not turn 20 into 20.000000001.
    auto clean = [](double v) { return std::round(v * 1e6) / 1e6; };
    return {clean(box.width()), clean(box.height())};
}

void Rotated::paint(QPainter &painter, QPointF topLeft) const
{
    if (!child)
        return;
    const QSizeF s = child->size();
    painter.save();
    painter.translate(topLeft + QPointF(size().width() / 2, size().height() / 2));
    // Positive angles turn counterclockwise on the page, as PDF's own rotation does.
    painter.rotate(-degrees);
    child->paint(painter, QPointF(-s.width() / 2, -s.height() / 2));
    painter.restore();
}

QSizeF Opacity::performLayout(const Constraints &constraints)
{
    if (!child)
        return constraints.constrain({0, 0});
    child->setOffset({});
    return child->layout(constraints);
}

void Opacity::paint(QPainter &painter, QPointF topLeft) const
{
    if (!child || opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * std::min(1.0, opacity));
    child->paint(painter, topLeft);
    painter.restore();
}

QSizeF ScaledDown::performLayout(const Constraints &constraints)
{
    m_scale = 1;
    if (!child)
        return constraints.constrain({0, 0});
    const double width = constraints.maxWidth;
    const double height = constraints.maxHeight;
    const auto laidOut = [&](double scale) {
        return child->layout(Constraints{0, width / scale, 0, infinity});
    };
    QSizeF natural = laidOut(1);
    if (std::isfinite(height) && natural.height() > height) {
        // Drawn that much smaller it fits even at the room's width; the more room a smaller
        // drawing gains, the fewer lines it breaks into, so the largest factor that fits lies
        // between that one and what its own layout allows (drawn height grows with the factor).
        double fits = height / natural.height();
        const QSizeF wider = laidOut(fits);
        double tooLarge = wider.height() > 0 ? std::min(1.0, height / wider.height()) : fits;
        for (int step = 0; step < 6 && tooLarge - fits > 0.005; ++step) {
            const double tried = (fits + tooLarge) / 2;
            if (laidOut(tried).height() * tried <= height)
                fits = tried;
            else
                tooLarge = tried;
        }
        m_scale = fits;
        natural = laidOut(m_scale);
    }
    const QSizeF drawn = natural * m_scale;
    const QSizeF size = constraints.constrain({std::isfinite(width) ? width : drawn.width(),
                                               std::isfinite(height) ? height : drawn.height()});
    child->setOffset({(size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2});
    return size;
}

void ScaledDown::paint(QPainter &painter, QPointF topLeft) const
{
    if (!child)
        return;
    painter.save();
    painter.translate(topLeft + child->offset());
    painter.scale(m_scale, m_scale);
    child->paint(painter, {});
    painter.restore();
}

std::shared_ptr<Flex> row(std::vector<ElementPtr> children, MainAxisAlignment main,
                          CrossAxisAlignment cross)
{
    auto flex = std::make_shared<Flex>(Flex::Direction::horizontal);
    flex->children = std::move(children);
    flex->mainAxisAlignment = main;
    flex->crossAxisAlignment = cross;
    return flex;
}

std::shared_ptr<Flex> column(std::vector<ElementPtr> children, MainAxisAlignment main,
                             CrossAxisAlignment cross)
{
    auto flex = row(std::move(children), main, cross);
    flex->direction = Flex::Direction::vertical;
    return flex;
}

std::shared_ptr<Flexible> expanded(ElementPtr child, int flex)
{
    return std::make_shared<Flexible>(std::move(child), flex, FlexFit::tight);
}

std::shared_ptr<Flexible> flexible(ElementPtr child, int flex)
{
    return std::make_shared<Flexible>(std::move(child), flex, FlexFit::loose);
}

std::shared_ptr<Box> sizedBox(std::optional<double> width, std::optional<double> height,
                              ElementPtr child)
{
    auto box = std::make_shared<Box>();
    box->width = width;
    box->height = height;
    box->child = std::move(child);
    return box;
}

std::shared_ptr<Box> padded(ElementPtr child, QMarginsF padding)
{
    auto box = std::make_shared<Box>();
    box->child = std::move(child);
    box->padding = padding;
    return box;
}

std::shared_ptr<ScaledDown> scaledDown(ElementPtr child)
{
    return std::make_shared<ScaledDown>(std::move(child));
}

} // namespace pdf
