#pragma once

// A shown, active main window of a given size for the screens and dialogs a test opens over it
// (dialogs size themselves from the active window).

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <memory>

class WindowFixture
{
public:
    explicit WindowFixture(QSize size = {1366, 768})
        : m_window(std::make_unique<QMainWindow>())
    {
        m_window->resize(size);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
    }

    QMainWindow *window() const { return m_window.get(); }
    // False when the window was never shown on the screen.
    bool exposed() const { return QTest::qWaitForWindowExposed(m_window.get()); }
    template<typename T>
    T *find(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

private:
    std::unique_ptr<QMainWindow> m_window;
};
