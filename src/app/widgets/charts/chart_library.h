#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

// The charts of the dashboards, drawn by Qt Charts. Qt Charts is built apart as the module
// "orvane_charts" (src/app/widgets/charts/charts_module) and opened the first time a chart is
// made, so the sign-in screen and the start-up never map it; the program and the module share
// nothing but these plain interfaces and one entry function. A chart's object lives as long as
// its widget, which belongs to the parent it was made with.
namespace charts {

// A line of straight segments over a gradient area, y from 0 to `yMax` with `yIntervals` + 1
// labels, each `yPrefix` and the value rounded to a whole number; the label under x = k (k from
// 1) is xLabels[k - 1].
struct LineData
{
    QList<QPointF> points;
    double yMax = 1000;
    int yIntervals = 6;
    QString yPrefix;
    QStringList xLabels;
    // What the tooltip of the point under the pointer says, one per point.
    QStringList tips;
    // The line's gradient from left to right; the area under it takes the same colours faded.
    QColor lineFrom;
    QColor lineTo;
    // The grid, every yMax / yIntervals across and every half step of x up, and the border at the
    // top and the right; the border at the left and the bottom.
    QColor grid;
    QColor border;
    QColor text;
    // The tooltip's frame and the panel it stands on.
    QColor tipFrame;
    QColor tipFill;
};

class LineChart
{
public:
    virtual ~LineChart() = default;
    virtual QWidget *widget() = 0;
    virtual void setData(const LineData &data) = 0;
    // The axes' labels as drawn, bottom to top and left to right.
    virtual QStringList yLabels() const = 0;
    virtual QStringList xLabels() const = 0;
    virtual qsizetype pointCount() const = 0;
    // Where the index-th point is drawn, in the widget's coordinates.
    virtual QPoint pointPosition(qsizetype index) const = 0;
    // The tooltip shown over a point under the pointer, empty when none is.
    virtual QString shownTip() const = 0;
    // The x values at which vertical grid lines are drawn, left to right.
    virtual QList<double> verticalGridLines() const = 0;
};

struct PieSlice
{
    double value = 0;
    QColor color;
    // Drawn on the slice, in white.
    QString label;
};

// A full pie (no hole) whose slice under the pointer grows and shows its label larger until the
// pointer leaves it.
class PieChart
{
public:
    virtual ~PieChart() = default;
    virtual QWidget *widget() = 0;
    // `gap` is the colour of the panel behind the pie: the thin gaps between the slices.
    virtual void setSlices(const QList<PieSlice> &slices, const QColor &gap) = 0;
    virtual QStringList sliceLabels() const = 0;
    // The slice drawn enlarged, -1 for none; hover(-1) shrinks it back.
    virtual int enlarged() const = 0;
    virtual void hover(int index) = 0;
};

struct Library
{
    LineChart *(*makeLineChart)(QWidget *parent);
    PieChart *(*makePieChart)(QWidget *parent);
};

// The module's one exported function, `extern "C" const Library *orvaneChartsLibrary()`.
inline constexpr char entryPoint[] = "orvaneChartsLibrary";

// The module's functions, opened on the first call. Null when the module is missing, which is
// logged once: the charts' places then say so.
const Library *library();

// What a chart's place shows when the module is missing.
QString missingMessage();

} // namespace charts
