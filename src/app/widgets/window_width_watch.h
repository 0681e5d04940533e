#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Calls `changed` whenever the application window that `widget` stands in is resized: for
// pieces whose look follows the window's width class rather than the room they are given (a
// settings tile or card measures itself by the window, as the section pages choose their form).
// It follows the widget into whatever window it is shown in, and ends with the widget.
class WindowWidthWatch : public QObject
{
    Q_OBJECT
public:
    static void follow(QWidget *widget, std::function<void()> changed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowWidthWatch(QWidget *widget, std::function<void()> changed);
    void watchWindow();

    QWidget *m_widget;
    std::function<void()> m_changed;
    QPointer<QWidget> m_window;
};
