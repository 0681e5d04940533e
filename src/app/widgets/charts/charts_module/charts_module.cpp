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

QStringList labelsOf(QCategoryAxis *axis)
{
    return axis ? axis->categoriesLabels() : QStringList();
}

class QtLineChart final
    : public QChartView
    , public LineChart
{
public:
    explicit QtLineChart(QWidget *parent)
        : QChartView(plainChart(), parent)
    {
        clearBehind(this);
    }

    QWidget *widget() override { return this; }

    void setData(const LineData &data) override
    {
        QChart *c = chart();
        c->removeAllSeries();
        // A removed axis is the caller's to delete.
        for (QAbstractAxis *axis : c->axes()) {
            c->removeAxis(axis);
            delete axis;
        }
        m_x = new QCategoryAxis;
        m_y = new QCategoryAxis;
        m_points = data.points.size();

        auto *upper = new QLineSeries;
        for (const QPointF &p : data.points)
            upper->append(p);
        auto *lower = new QLineSeries;
        for (const QPointF &p : data.points)
            lower->append(p.x(), 0);

        auto *area = new QAreaSeries(upper, lower);
        QLinearGradient fill(QPointF(0, 0), QPointF(1, 0));
        fill.setCoordinateMode(QGradient::ObjectBoundingMode);
        QColor from = data.lineFrom;
        QColor to = data.lineTo;
        from.setAlphaF(0.3f);
        to.setAlphaF(0.3f);
        fill.setColorAt(0, from);
        fill.setColorAt(1, to);
        area->setBrush(fill);
        QLinearGradient stroke(QPointF(0, 0), QPointF(1, 0));
        stroke.setCoordinateMode(QGradient::ObjectBoundingMode);
        stroke.setColorAt(0, data.lineFrom);
        stroke.setColorAt(1, data.lineTo);
        area->setPen(QPen(QBrush(stroke), 4));
        c->addSeries(area);
        // One day has no segment to draw: its point stands alone.
        if (data.points.size() == 1) {
            auto *dot = new QScatterSeries;
            dot->append(data.points.first());
            dot->setColor(data.lineFrom);
            dot->setBorderColor(data.lineFrom);
            dot->setMarkerSize(10);
            c->addSeries(dot);
        }

        const QColor grid = data.grid;
        const QFont bold = [] {
            QFont f;
            f.setBold(true);
            return f;
        }();
        m_y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        m_y->setRange(0, data.yMax);
        const int steps = std::max(1, data.yIntervals);
        for (int k = 0; k <= steps; ++k) {
            const double value = data.yMax * k / steps;
            m_y->append(data.yPrefix + QString::number(std::llround(value)), value);
        }
        m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        const qsizetype n = data.points.size();
        // A single day sits in the middle of a one-wide range rather than on a zero-wide one.
        m_x->setRange(n > 1 ? 1.0 : 0.5, n > 1 ? double(n) : 1.5);
        for (qsizetype k = 1; k <= n; ++k)
            m_x->append(data.xLabels.value(k - 1), double(k));
        for (QCategoryAxis *axis : {m_x, m_y}) {
            axis->setLabelsFont(bold);
            axis->setLabelsColor(data.text);
            axis->setGridLineColor(grid);
            axis->setLinePenColor(grid);
            axis->setGridLineVisible(true);
        }
        c->addAxis(m_x, Qt::AlignBottom);
        c->addAxis(m_y, Qt::AlignLeft);
        for (QAbstractSeries *series : c->series()) {
            series->attachAxis(m_x);
            series->attachAxis(m_y);
        }
    }

    QStringList yLabels() const override { return labelsOf(m_y.data()); }
    QStringList xLabels() const override { return labelsOf(m_x.data()); }
    qsizetype pointCount() const override { return m_points; }

private:
    QPointer<QCategoryAxis> m_x;
    QPointer<QCategoryAxis> m_y;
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
