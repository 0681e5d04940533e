#include "app/widgets/custom_stepper.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor doneGreen(0x3B, 0xCF, 0x88);

// The white tick of a step that was entered before.
class Tick : public QWidget
{
public:
    explicit Tick(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"stepTick"_s);
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4.5)}));
    }
};

// The painted shape with the tick and caption centred on it.
class StepShape : public QWidget
{
public:
    StepShape(StepperPainter painter, QWidget *parent)
        : QWidget(parent)
        , m_painter(painter)
    {
        setObjectName(u"stepShape"_s);
    }
    const StepperPainter &painter() const { return m_painter; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_painter.paint(p, size());
    }

private:
    StepperPainter m_painter;
};

class Cell : public QWidget
{
public:
    Cell(std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , m_onTap(std::move(onTap))
    {
        setObjectName(u"stepCell"_s);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

QPainterPath StepperPainter::path(QSizeF size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal a = 0.3 * h;
    const qreal m = h / 2;
    QPainterPath path(QPointF(0, h));
    path.lineTo(w - a, h);
    if (isLast && !isFirst) {
        path.quadTo(QPointF(w, m), QPointF(w - a, 0));
        path.lineTo(0, 0);
        path.lineTo(a, m);
        path.closeSubpath();
        return path;
    }
    path.lineTo(w, m);
    path.lineTo(w - a, 0);
    path.lineTo(0, 0);
    if (isFirst)
        path.quadTo(QPointF(a, m), QPointF(0, h));
    else
        path.lineTo(a, m);
    path.closeSubpath();
    return path;
}

void StepperPainter::paint(QPainter &painter, QSizeF size) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path(size), color);
}

CustomStepper::CustomStepper(QList<StepItem> steps, int currentIndex, QList<StageChangeLog> logs,
                             std::function<void(const QString &)> onTap, QWidget *parent)
    : QScrollArea(parent)
    , m_steps(std::move(steps))
    , m_currentIndex(currentIndex)
    , m_logs(std::move(logs))
    , m_onTap(std::move(onTap))
    , m_small(screenSizeClassForWidth(windowWidthOf(parent)) == ScreenSizeClass::small)
{
    setObjectName(u"customStepper"_s);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setFixedHeight(m_small ? 49 : 69);
    auto *strip = new QWidget;
    strip->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < m_steps.size(); ++i) {
        QWidget *c = makeCell(i);
        m_cells.append(c);
        row->addWidget(c, 0, Qt::AlignTop);
    }
    row->addStretch();
    setWidget(strip);
    setWidgetResizable(true);
}

int CustomStepper::cellWidth(const QString &title, bool small)
{
    return (small ? 100 : 125) + 10 * int(qMax<qsizetype>(0, title.size() - 10));
}

std::optional<StageChangeLog> CustomStepper::recordOf(int index) const
{
    const QString &id = m_steps.at(index).id;
    for (const StageChangeLog &log : m_logs) {
        if (log.newStage == id)
            return log;
    }
    return std::nullopt;
}

QColor CustomStepper::fillColor(int index) const
{
    const bool current = index == m_currentIndex;
    const StepItem &step = m_steps.at(index);
    if (recordOf(index) && !current)
        return doneGreen;
    if (current)
        return step.color;
    if (index < m_currentIndex) {
        QColor faint = step.color;
        faint.setAlphaF(0.2f);
        return faint;
    }
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(4) : QColor(0xEE, 0xEE, 0xEE);
}

QWidget *CustomStepper::makeCell(int index)
{
    const StepItem &step = m_steps.at(index);
    const bool current = index == m_currentIndex;
    const std::optional<StageChangeLog> record = recordOf(index);
    const bool done = record.has_value();
    auto *cell = new Cell(
        [this, id = step.id] {
            if (m_onTap)
                m_onTap(id);
        },
        nullptr);
    cell->setFixedWidth(cellWidth(step.title, m_small));
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto *shape = new StepShape(
        StepperPainter(fillColor(index), index == 0, index == m_steps.size() - 1), cell);
    shape->setFixedHeight(m_small ? 30 : 50);
    auto *onShape = new QHBoxLayout(shape);
    onShape->setContentsMargins(12, 0, 12, 0);
    onShape->setSpacing(4);
    onShape->addStretch();
    if (done && !current)
        onShape->addWidget(new Tick(shape));
    CustomText::Style caption = CustomText::style(m_small ? 12 : 13, 500, Qt::AlignCenter, 1);
    if (current || done)
        caption.color = Qt::white;
    auto *title = new CustomText(step.title, caption, shape);
    title->setObjectName(u"stepCaption"_s);
    onShape->addWidget(title, 0);
    onShape->addStretch();
    column->addWidget(shape);

    if (done) {
        CustomText::Style small = CustomText::style(m_small ? 9 : 11, 400);
        small.color = Qt::gray;
        const QString when = record->date ? formatting::date(record->date->toLocal().dateTime(),
                                                             u"dd-MM-yyyy hh:mm a")
                                          : QString();
        auto *date = new CustomText(when, small, cell);
        date->setObjectName(u"stepDate"_s);
        column->addWidget(date);
    }
    return cell;
}
