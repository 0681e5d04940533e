#pragma once

#include <QObject>

class QAbstractScrollArea;

// Lets every list, table, grid and scroll area be dragged with the mouse as with a finger: a
// press and a move with the left button scroll the view (with the kinetic fling a touch screen
// has), while a press and release without moving stays a click. Text editors keep the mouse
// for selecting text, and pop-up lists for picking.
//
// Installed once on the application; it takes each scroll area as it is first polished, so
// screens need nothing of their own.
class MouseDragScroll : public QObject
{
    Q_OBJECT
public:
    // Idempotent.
    static void install();
    // Whether `area` is dragged with the mouse; false for text editors and pop-up lists.
    static bool appliesTo(const QAbstractScrollArea *area);
    // Done for every scroll area once installed; public for areas made before installation.
    static void enable(QAbstractScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
