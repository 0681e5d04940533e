#pragma once

#include <QFrame>

class QPushButton;

// The developer test screen: the title bar "TestingView" and the button "Send Message", which
// sends a test message through the local WhatsApp bot.
class TestingView : public QFrame
{
    Q_OBJECT
public:
    explicit TestingView(QWidget *parent = nullptr);

    QPushButton *sendButton() const { return m_send; }

private:
    QPushButton *m_send;
};
