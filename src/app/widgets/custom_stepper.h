#pragma once

#include "app/data/models/stage_item_model.h"

#include <QColor>
#include <QPainterPath>
#include <QScrollArea>

#include <functional>

using stage_item_model::StageChangeLog;

// One step of CustomStepper: `id` is what the logs and the tap report name it by.
struct StepItem
{
    QString id;
    QString title;
    QColor color;
};

// The arrow shape of one step: a point on the right, a notch on the left; the first step's left
// edge curves inwards and the last step's right end is rounded.
class StepperPainter
{
public:
    StepperPainter(QColor color, bool isFirst, bool isLast)
        : color(color)
        , isFirst(isFirst)
        , isLast(isLast)
    {}

    QPainterPath path(QSizeF size) const;
    void paint(QPainter &painter, QSizeF size) const;

    QColor color;
    bool isFirst;
    bool isLast;
};

// A horizontal strip of arrow-shaped steps: the current one in its own colour, the ones entered
// before (a log names them) green with a tick and the time they were entered, the ones passed
// over faint and the ones ahead grey. A tap on a step reports its id.
class CustomStepper : public QScrollArea
{
    Q_OBJECT
public:
    CustomStepper(QList<StepItem> steps, int currentIndex, QList<StageChangeLog> logs,
                  std::function<void(const QString &id)> onTap = {}, QWidget *parent = nullptr);

    // 100 on small windows, else 125, and 10 more for each character of the title past the tenth.
    static int cellWidth(const QString &title, bool small);
    // The step's record: the first log that entered it.
    std::optional<StageChangeLog> recordOf(int index) const;
    QColor fillColor(int index) const;
    bool isSmall() const { return m_small; }
    QWidget *cell(int index) const { return m_cells.value(index); }

private:
    QWidget *makeCell(int index);

    QList<StepItem> m_steps;
    int m_currentIndex;
    QList<StageChangeLog> m_logs;
    std::function<void(const QString &)> m_onTap;
    bool m_small;
    QList<QWidget *> m_cells;
};
