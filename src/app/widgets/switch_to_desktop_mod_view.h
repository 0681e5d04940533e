#pragma once

#include <QFrame>

class CustomAppBar;
class QPushButton;
class QString;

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

// The whole small-window page of such a screen: its title over the invitation (a desktop-only
// list's second layout), the title placed by `titleAlignment` when given; `objectName` names
// the page, made in `parent`.
QWidget *switchToDesktopPage(const QString &title, QWidget *parent, const QString &objectName = {},
                             Qt::Alignment titleAlignment = {});
