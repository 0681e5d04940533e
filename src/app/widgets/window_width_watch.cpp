#include "app/widgets/window_width_watch.h"

#include <QEvent>
#include <QWidget>

void WindowWidthWatch::follow(QWidget *widget, std::function<void()> changed)
{
    new WindowWidthWatch(widget, std::move(changed));
}

WindowWidthWatch::WindowWidthWatch(QWidget *widget, std::function<void()> changed)
    : QObject(widget)
    , m_widget(widget)
    , m_changed(std::move(changed))
{
    widget->installEventFilter(this);
    watchWindow();
}

// The outermost window, as the width classes measure it: a dialog counts as the window that
// opened it.
void WindowWidthWatch::watchWindow()
{
    QWidget *window = m_widget->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    if (window == m_window)
        return;
    if (m_window && m_window != m_widget)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window != m_widget)
        window->installEventFilter(this);
}

bool WindowWidthWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Re-parenting moves the widget into another window; the first show settles which.
    if (watched == m_widget && (type == QEvent::ParentChange || type == QEvent::Show))
        watchWindow();
    if ((watched == m_widget && type == QEvent::Show) ||
        (watched == m_window && type == QEvent::Resize))
        m_changed();
    return QObject::eventFilter(watched, event);
}
