#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

// A landing page's top-bar search box that cannot search yet: it takes no text, and a click or a
// typed key runs `touched` (which says so), so a user is never left typing into nothing.
class NotYetSearch : public QLineEdit
{
public:
    explicit NotYetSearch(std::function<void()> touched, QWidget *parent = nullptr)
        : QLineEdit(parent)
        , m_touched(std::move(touched))
    {
        setPlaceholderText(QStringLiteral("Search here..."));
        setReadOnly(true);
        setMinimumWidth(240);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLineEdit::mousePressEvent(event);
        if (m_touched)
            m_touched();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        QLineEdit::keyPressEvent(event);
        if (!event->text().isEmpty() && m_touched)
            m_touched();
    }

private:
    std::function<void()> m_touched;
};
