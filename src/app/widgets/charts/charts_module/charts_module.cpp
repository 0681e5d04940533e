// Qt Charts behind the plain interfaces of chart_library.h. Loaded the first time a chart is made.
#include "app/widgets/charts/chart_library.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using namespace charts;

constexpr int animationMs = 150;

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

class QtLineChart final
    : public QChartView
    , public LineChart
{
public:
    // The series and axes are made once and refilled by every setData: a series deleted while
    // its animation runs would be drawn after it is gone.
    explicit QtLineChart(QWidget *parent)
        : QChartView(plainChart(), parent)
        , m_upper(new QLineSeries)
        , m_lower(new QLineSeries)
        , m_area(new QAreaSeries(m_upper, m_lower))
        , m_dot(new QScatterSeries)
        , m_x(new QCategoryAxis)
        , m_y(new QCategoryAxis)
    {
        clearBehind(this);
        QChart *c = chart();
        c->addSeries(m_area);
        m_dot->setMarkerSize(10);
        c->addSeries(m_dot);
        QFont bold;
        bold.setBold(true);
        for (QCategoryAxis *axis : {m_x, m_y}) {
            axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            axis->setLabelsFont(bold);
            axis->setGridLineVisible(true);
        }
        c->addAxis(m_x, Qt::AlignBottom);
        c->addAxis(m_y, Qt::AlignLeft);
        for (QAbstractSeries *series : c->series()) {
            series->attachAxis(m_x);
            series->attachAxis(m_y);
        }
    }

    QWidget *widget() override { return this; }

    void setData(const LineData &data) override
    {
        m_points = data.points.size();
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

        clear(m_y);
        m_y->setRange(0, data.yMax);
        const int steps = std::max(1, data.yIntervals);
        for (int k = 0; k <= steps; ++k) {
            const double value = data.yMax * k / steps;
            m_y->append(data.yPrefix + QString::number(std::llround(value)), value);
        }
        clear(m_x);
        const qsizetype n = data.points.size();
        // A single day sits in the middle of a one-wide range rather than on a zero-wide one.
        m_x->setRange(n > 1 ? 1.0 : 0.5, n > 1 ? double(n) : 1.5);
        for (qsizetype k = 1; k <= n; ++k)
            m_x->append(data.xLabels.value(k - 1), double(k));
        for (QCategoryAxis *axis : {m_x, m_y}) {
            axis->setLabelsColor(data.text);
            axis->setGridLineColor(data.grid);
            axis->setLinePenColor(data.grid);
        }
    }

    QStringList yLabels() const override { return m_y->categoriesLabels(); }
    QStringList xLabels() const override { return m_x->categoriesLabels(); }
    qsizetype pointCount() const override { return m_points; }

private:
    static void clear(QCategoryAxis *axis)
    {
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);
    }

    QLineSeries *m_upper;
    QLineSeries *m_lower;
    QAreaSeries *m_area;
    QScatterSeries *m_dot;
    QCategoryAxis *m_x;
    QCategoryAxis *m_y;
    qsizetype m_points = 0;
};

constexpr qreal normalSize = 0.75;
constexpr int labelSize = 14;
constexpr int hoveredLabelSize = 20;

class QtPieChart final
    : public QChartView
    , public PieChart
{
public:
    explicit QtPieChart(QWidget *parent)
        : QChartView(plainChart(), parent)
    {
        clearBehind(this);
        m_series = new QPieSeries;
        m_series->setPieSize(normalSize);
        m_series->setHoleSize(0);
        chart()->addSeries(m_series);
        QObject::connect(m_series, &QPieSeries::hovered, this, [this](QPieSlice *slice, bool in) {
            hover(in ? int(m_series->slices().indexOf(slice)) : -1);
        });
    }

    QWidget *widget() override { return this; }

    void setSlices(const QList<PieSlice> &slices, const QColor &gap) override
    {
        m_series->clear();
        m_enlarged = -1;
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
            m_series->append(slice);
            styleLabel(slice, false);
        }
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
