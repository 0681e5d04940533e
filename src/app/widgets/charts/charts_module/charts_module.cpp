// Qt Charts behind the plain interfaces of chart_library.h. Loaded the first time a chart is made.
#include "app/widgets/charts/chart_library.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using namespace charts;

constexpr int animationMs = 150;

// The chart's stacking of its own items: the grid's lines under the axes' lines, both under the
// series.
constexpr qreal gridLevel = 2;
constexpr qreal axisLevel = 3;
// A value axis's ticks, standing out of the plot, and the count of the right side's.
constexpr qreal tickLength = 4;
constexpr int rightTicks = 5;

QChart *plainChart()
{
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(animationMs);
    chart->setAnimationEasingCurve(QEasingCurve::Linear);
    return chart;
}

// A view that draws nothing of its own behind the chart: the panel shows through.
void clearBehind(QChartView *view)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::NoBrush);
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->viewport()->setAutoFillBackground(false);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    view->setPalette(palette);
    view->viewport()->setPalette(palette);
}

// The tooltip of the point under the pointer: its text in a rounded box framed in the given
// colour, standing over the point.
class PointTip final : public QGraphicsItem
{
public:
    void show(const QString &text, QPointF point, const QFont &font, const QColor &frame,
              const QColor &fill, const QColor &ink, const QRectF &room)
    {
        prepareGeometryChange();
        m_text = text;
        m_font = font;
        m_frame = frame;
        m_fill = fill;
        m_ink = ink;
        const QFontMetricsF metrics(font);
        const QSizeF size(metrics.horizontalAdvance(text) + 16, metrics.height() + 8);
        QRectF box(QPointF(point.x() - size.width() / 2, point.y() - 10 - size.height()), size);
        // Kept inside the chart: a point near an edge or the top has its tip moved in.
        if (box.left() < room.left())
            box.moveLeft(room.left());
        if (box.right() > room.right())
            box.moveRight(room.right());
        if (box.top() < room.top())
            box.moveTop(point.y() + 10);
        m_box = box;
        setVisible(true);
        update();
    }
    QString text() const { return isVisible() ? m_text : QString(); }

    QRectF boundingRect() const override { return m_box.adjusted(-1, -1, 1, 1); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(m_frame, 1));
        painter->setBrush(m_fill);
        painter->drawRoundedRect(m_box, 4, 4);
        painter->setFont(m_font);
        painter->setPen(m_ink);
        painter->drawText(m_box, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QFont m_font;
    QColor m_frame;
    QColor m_fill;
    QColor m_ink;
    QRectF m_box;
};

// Straight lines in one pen, drawn one by one as Qt Charts draws its own (where two meet, a
// translucent pen is laid down twice, as it was). Stacked among the chart's own items by its
// z value, after those already there of the same value.
class PlotLines final : public QGraphicsItem
{
public:
    PlotLines(QGraphicsItem *chart, qreal z)
        : QGraphicsItem(chart)
    {
        setZValue(z);
    }

    void setLines(QList<QLineF> lines, const QPen &pen)
    {
        prepareGeometryChange();
        m_lines = std::move(lines);
        m_pen = pen;
        QRectF bounds;
        for (const QLineF &line : std::as_const(m_lines))
            bounds |= QRectF(line.p1(), line.p2()).normalized();
        const qreal reach = m_pen.widthF() + 1;
        m_bounds = bounds.adjusted(-reach, -reach, reach, reach);
        update();
    }
    const QList<QLineF> &lines() const { return m_lines; }
    const QPen &pen() const { return m_pen; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setPen(m_pen);
        for (const QLineF &line : std::as_const(m_lines))
            painter->drawLine(line);
    }

private:
    QList<QLineF> m_lines;
    QPen m_pen;
    QRectF m_bounds;
};

// A chart view whose chart is laid out when the view first gets its size, not before. Until
// then the chart has a size of its own, its smallest: it was laid out there as soon as its scene
// showed it, and again for the layout its first data posts, before the view gave it the size it
// is seen at and it was laid out once more. Each layout measures every label.
class SizedChartView : public QChartView
{
public:
    explicit SizedChartView(QWidget *parent)
        : QChartView(plainChart(), parent)
    {
        chart()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_sized && watched == chart() &&
            (event->type() == QEvent::LayoutRequest ||
             event->type() == QEvent::GraphicsSceneResize))
            return true;
        return QChartView::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QGraphicsLayout *layout = chart()->layout();
        if (!m_sized) {
            m_sized = true;
            chart()->removeEventFilter(this);
            // Whatever size the chart took meanwhile, it is laid out at this one.
            if (layout)
                layout->invalidate();
        }
        QChartView::resizeEvent(event);
        // The layout held back runs now if the chart's resize did not run it.
        if (layout && !layout->isActivated())
            layout->activate();
    }

private:
    bool m_sized = false;
};

class QtLineChart final
    : public SizedChartView
    , public LineChart
{
public:
    // The series and axes are made once and refilled by every setData: a series deleted while
    // its animation runs would be drawn after it is gone.
    explicit QtLineChart(QWidget *parent)
        : SizedChartView(parent)
        , m_upper(new QLineSeries)
        , m_lower(new QLineSeries)
        , m_area(new QAreaSeries(m_upper, m_lower))
        , m_dot(new QScatterSeries)
        , m_x(new QCategoryAxis)
        , m_y(new QCategoryAxis)
        , m_carrier(new QLineSeries)
        , m_top(new QValueAxis)
        , m_right(new QValueAxis)
        , m_tip(new PointTip)
    {
        // An area series does not own its bounding lines; held by it, they go with the chart.
        m_upper->setParent(m_area);
        m_lower->setParent(m_area);
        clearBehind(this);
        // The tooltip follows the pointer without a button held.
        viewport()->setMouseTracking(true);
        QChart *c = chart();
        // The last day's label is centred on the right border: room for its second half.
        c->setMargins(QMargins(0, 0, 20, 0));
        c->addSeries(m_area);
        m_dot->setMarkerSize(10);
        c->addSeries(m_dot);
        QFont bold;
        bold.setBold(true);
        for (QCategoryAxis *axis : {m_x, m_y}) {
            axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            axis->setLabelsFont(bold);
        }
        // The labelled axes draw the lines across. The upright grid, a line every half step,
        // and the border's top and right sides with their ticks are drawn by two items of our
        // own (placeFrame). Drawn by the top and right axes, they had 18 blank labels laid out
        // as rich text at every layout of the chart, more than the labelled axes have.
        m_y->setGridLineVisible(true);
        m_x->setGridLineVisible(false);
        c->addAxis(m_x, Qt::AlignBottom);
        c->addAxis(m_y, Qt::AlignLeft);
        // The top and right axes stay, bare, for the room they take: the plot stands where it
        // stood. Two ticks is the fewest labels an axis can have, each blank.
        for (QValueAxis *axis : {m_top, m_right}) {
            axis->setTickCount(2);
            axis->setLabelsVisible(false);
            axis->setLabelFormat(u" "_s);
            axis->setGridLineVisible(false);
            axis->setMinorGridLineVisible(false);
            axis->setLineVisible(false);
        }
        c->addAxis(m_top, Qt::AlignTop);
        c->addAxis(m_right, Qt::AlignRight);
        for (QAbstractSeries *series : c->series()) {
            series->attachAxis(m_x);
            series->attachAxis(m_y);
        }
        // A series has one axis of each direction: an empty one carries the other two.
        c->addSeries(m_carrier);
        m_carrier->attachAxis(m_top);
        m_carrier->attachAxis(m_right);
        // Above the axes' own of the same level, as the two axes they stand for were.
        m_uprights = new PlotLines(c, gridLevel);
        m_frame = new PlotLines(c, axisLevel);
        QObject::connect(c, &QChart::plotAreaChanged, c, [this] { placeFrame(); });
        m_tip->setZValue(10);
        m_tip->setVisible(false);
        scene()->addItem(m_tip);
    }

    QWidget *widget() override { return this; }

    void setData(const LineData &data) override
    {
        m_points = data.points;
        m_tips = data.tips;
        m_grid = data.grid;
        m_tipFrame = data.tipFrame;
        m_tipFill = data.tipFill;
        m_ink = data.text;
        m_tip->setVisible(false);
        QList<QPointF> floor;
        floor.reserve(data.points.size());
        for (const QPointF &p : data.points)
            floor.append(QPointF(p.x(), 0));
        m_upper->replace(data.points);
        m_lower->replace(floor);
        // One day has no segment to draw: its point stands alone.
        m_dot->replace(data.points.size() == 1 ? data.points : QList<QPointF>());
        m_dot->setColor(data.lineFrom);
        m_dot->setBorderColor(data.lineFrom);

        QLinearGradient fill(QPointF(0, 0), QPointF(1, 0));
        fill.setCoordinateMode(QGradient::ObjectBoundingMode);
        QColor from = data.lineFrom;
        QColor to = data.lineTo;
        from.setAlphaF(0.3f);
        to.setAlphaF(0.3f);
        fill.setColorAt(0, from);
        fill.setColorAt(1, to);
        m_area->setBrush(fill);
        QLinearGradient stroke(QPointF(0, 0), QPointF(1, 0));
        stroke.setCoordinateMode(QGradient::ObjectBoundingMode);
        stroke.setColorAt(0, data.lineFrom);
        stroke.setColorAt(1, data.lineTo);
        m_area->setPen(QPen(QBrush(stroke), 4));

        const int steps = std::max(1, data.yIntervals);
        QStringList yLabels;
        QList<double> yValues;
        for (int k = 0; k <= steps; ++k) {
            const double value = data.yMax * k / steps;
            yLabels.append(data.yPrefix + QString::number(std::llround(value)));
            yValues.append(value);
        }
        refill(m_y, 0, data.yMax, yLabels, yValues);
        const qsizetype n = data.points.size();
        QStringList xLabels;
        QList<double> xValues;
        for (qsizetype k = 1; k <= n; ++k) {
            xLabels.append(data.xLabels.value(k - 1));
            xValues.append(double(k));
        }
        // A single day sits in the middle of a one-wide range rather than on a zero-wide one.
        refill(m_x, n > 1 ? 1.0 : 0.5, n > 1 ? double(n) : 1.5, xLabels, xValues);
        for (QCategoryAxis *axis : {m_x, m_y}) {
            axis->setLabelsColor(data.text);
            axis->setGridLineColor(data.grid);
            axis->setLinePenColor(data.border);
        }
        placeFrame();
    }

    QStringList yLabels() const override { return m_y->categoriesLabels(); }
    QStringList xLabels() const override { return m_x->categoriesLabels(); }
    qsizetype pointCount() const override { return m_points.size(); }

    QPoint pointPosition(qsizetype index) const override
    {
        if (index < 0 || index >= m_points.size())
            return {};
        return mapFromScene(chart()->mapToPosition(m_points.at(index), m_area));
    }

    QString shownTip() const override { return m_tip->text(); }

    // Read from what is drawn: the full-height upright lines in the grid's colour.
    QList<double> verticalGridLines() const override
    {
        const QRectF plot = chart()->plotArea();
        QList<double> at;
        if (!m_uprights->isVisible() || m_uprights->pen().color() != m_grid)
            return at;
        for (const QLineF &line : m_uprights->lines()) {
            const QPointF a = m_uprights->mapToScene(line.p1());
            const QPointF b = m_uprights->mapToScene(line.p2());
            if (std::abs(a.x() - b.x()) > 0.5 || std::abs(a.y() - b.y()) < plot.height() - 1)
                continue;
            const double x = chart()->mapToValue(QPointF(a.x(), plot.center().y()), m_area).x();
            const double rounded = std::round(x * 100) / 100;
            if (!at.contains(rounded))
                at.append(rounded);
        }
        std::sort(at.begin(), at.end());
        return at;
    }

protected:
    // The point nearest the pointer across the plot shows its tip; outside the plot none does.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        QChartView::mouseMoveEvent(event);
        const QPointF scenePoint = mapToScene(event->position().toPoint());
        const QRectF plot = chart()->plotArea();
        if (m_points.isEmpty() || !plot.adjusted(-12, -12, 12, 12).contains(scenePoint)) {
            m_tip->setVisible(false);
            return;
        }
        qsizetype nearest = 0;
        double distance = std::numeric_limits<double>::max();
        for (qsizetype k = 0; k < m_points.size(); ++k) {
            const double d =
                std::abs(chart()->mapToPosition(m_points.at(k), m_area).x() - scenePoint.x());
            if (d < distance) {
                distance = d;
                nearest = k;
            }
        }
        const QPointF anchor = chart()->mapToPosition(m_points.at(nearest), m_area);
        QFont font = this->font();
        font.setBold(true);
        m_tip->show(m_tips.value(nearest), anchor, font, m_tipFrame, m_tipFill, m_ink, sceneRect());
    }
    void leaveEvent(QEvent *event) override
    {
        QChartView::leaveEvent(event);
        m_tip->setVisible(false);
    }

private:
    // Where the ticks of the border's top and right sides stand, as Qt Charts lays out a value
    // axis: the top's every half step from the x axis's start, the right's five, evenly from 0
    // to the top of the scale. The pens are the axes' own (the chart theme's), in the grid's
    // colour.
    void placeFrame()
    {
        // Nothing is drawn before the first data gives the colours.
        if (!m_grid.isValid())
            return;
        const QRectF plot = chart()->plotArea();
        const double min = m_x->min();
        const double max = m_x->max();
        QList<QLineF> uprights;
        QList<QLineF> frame{QLineF(plot.left(), plot.top(), plot.right(), plot.top())};
        if (max > min && plot.width() > 0) {
            const double step = plot.width() / (max - min);
            for (double value = min; value <= max; value += 0.5) {
                const double x = (value - min) * step + plot.left();
                uprights.append(QLineF(x, plot.top(), x, plot.bottom()));
                frame.append(QLineF(x, plot.top(), x, plot.top() - tickLength));
            }
        }
        frame.append(QLineF(plot.right(), plot.top(), plot.right(), plot.bottom()));
        const double rise = plot.height() / (rightTicks - 1);
        for (int k = 0; k < rightTicks; ++k) {
            const double y = k * -rise + plot.bottom();
            frame.append(QLineF(plot.right(), y, plot.right() + tickLength, y));
        }
        QPen grid = m_y->gridLinePen();
        grid.setColor(m_grid);
        QPen border = m_y->linePen();
        border.setColor(m_grid);
        m_uprights->setLines(uprights, grid);
        m_frame->setLines(frame, border);
    }

    // An axis whose labels change lays every label out again, each a rich-text layout, at each
    // label removed or added: a reload that keeps an axis's labels (the same days, the same
    // scale) leaves it as it is.
    static void refill(QCategoryAxis *axis, double min, double max, const QStringList &labels,
                       const QList<double> &values)
    {
        bool same = axis->min() == min && axis->max() == max && axis->categoriesLabels() == labels;
        for (qsizetype k = 0; same && k < labels.size(); ++k)
            same = axis->endValue(labels.at(k)) == values.at(k);
        if (same)
            return;
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);
        axis->setRange(min, max);
        for (qsizetype k = 0; k < labels.size(); ++k)
            axis->append(labels.at(k), values.at(k));
    }

    QLineSeries *m_upper;
    QLineSeries *m_lower;
    QAreaSeries *m_area;
    QScatterSeries *m_dot;
    QCategoryAxis *m_x;
    QCategoryAxis *m_y;
    QLineSeries *m_carrier;
    QValueAxis *m_top;
    QValueAxis *m_right;
    PointTip *m_tip;
    PlotLines *m_uprights = nullptr;
    PlotLines *m_frame = nullptr;
    QList<QPointF> m_points;
    QStringList m_tips;
    QColor m_grid;
    QColor m_tipFrame;
    QColor m_tipFill;
    QColor m_ink;
};

constexpr qreal normalSize = 0.75;
constexpr int labelSize = 14;
constexpr int hoveredLabelSize = 20;

class QtPieChart final
    : public SizedChartView
    , public PieChart
{
public:
    explicit QtPieChart(QWidget *parent)
        : SizedChartView(parent)
    {
        clearBehind(this);
        m_series = new QPieSeries;
        m_series->setPieSize(normalSize);
        m_series->setHoleSize(0);
        chart()->addSeries(m_series);
        // The chart's legend stays hidden (the panels draw their own): it still made a marker,
        // its label laid out as rich text, for every slice handed over, and dropped them all at
        // the next refill. The slice count's change is what it listens to; nothing else does.
        QObject::disconnect(m_series, &QPieSeries::countChanged, nullptr, nullptr);
        QObject::connect(m_series, &QPieSeries::hovered, this, [this](QPieSlice *slice, bool in) {
            hover(in ? int(m_series->slices().indexOf(slice)) : -1);
        });
    }

    QWidget *widget() override { return this; }

    void setSlices(const QList<PieSlice> &slices, const QColor &gap) override
    {
        m_series->clear();
        m_enlarged = -1;
        // Every slice is dressed before the series holds it and all are handed over at once: a
        // slice added or changed inside the series lays out every label again, each a rich-text
        // layout, so slice by slice the labels were laid out over and over.
        QList<QPieSlice *> made;
        made.reserve(slices.size());
        for (const PieSlice &s : slices) {
            auto *slice = new QPieSlice(s.label, s.value);
            slice->setColor(s.color);
            // Sections stand apart by a thin gap of the panel's colour.
            slice->setBorderColor(gap);
            slice->setBorderWidth(3);
            slice->setLabelVisible(true);
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            slice->setLabelColor(Qt::white);
            slice->setExplodeDistanceFactor(0.02);
            slice->setExploded(true);
            styleLabel(slice, false);
            made.append(slice);
        }
        m_series->append(made);
    }

    QStringList sliceLabels() const override
    {
        QStringList labels;
        for (const QPieSlice *slice : m_series->slices())
            labels.append(slice->label());
        return labels;
    }

    int enlarged() const override { return m_enlarged; }

    void hover(int index) override
    {
        const QList<QPieSlice *> slices = m_series->slices();
        m_enlarged = index >= 0 && index < slices.size() ? index : -1;
        for (qsizetype i = 0; i < slices.size(); ++i) {
            const bool big = i == m_enlarged;
            // The touched section reaches out by the fifth of the radius that 120 is of 100.
            slices[i]->setExplodeDistanceFactor(big ? 0.2 : 0.02);
            styleLabel(slices[i], big);
        }
    }

private:
    static void styleLabel(QPieSlice *slice, bool big)
    {
        QFont font = slice->labelFont();
        font.setWeight(QFont::Medium);
        font.setPixelSize(big ? hoveredLabelSize : labelSize);
        slice->setLabelFont(font);
    }

    QPieSeries *m_series = nullptr;
    int m_enlarged = -1;
};

LineChart *makeLineChart(QWidget *parent)
{
    return new QtLineChart(parent);
}

PieChart *makePieChart(QWidget *parent)
{
    return new QtPieChart(parent);
}

constexpr Library chartsLibrary{&makeLineChart, &makePieChart};

} // namespace

extern "C" Q_DECL_EXPORT const Library *orvaneChartsLibrary()
{
    return &chartsLibrary;
}
