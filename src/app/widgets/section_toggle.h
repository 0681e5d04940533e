#pragma once

#include <QEvent>
#include <QKeyEvent>

// Whether `event` on the header of a collapsible section asks it to open or close: a click,
// or Space/Enter while the header has the keyboard focus. One rule for every such header, so
// they all answer the keyboard the same way.
inline bool isSectionToggle(const QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
