#pragma once

#include <QFrame>

class CustomAppBar;
class QPushButton;

// What a screen without a small-window variant shows on a small window: an invitation to
// use the desktop, and a "Back" button that goes back one step. With `hideAppBar` it has no
// app bar of its own, for screens that already show one.
class SwitchToDesktopModView : public QFrame
{
    Q_OBJECT
public:
    explicit SwitchToDesktopModView(bool hideAppBar = false, QWidget *parent = nullptr);

    CustomAppBar *appBar() const { return m_appBar; }
    QPushButton *backButton() const { return m_back; }

private:
    CustomAppBar *m_appBar = nullptr;
    QPushButton *m_back;
};
