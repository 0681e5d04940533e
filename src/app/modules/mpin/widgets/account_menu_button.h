#pragma once

#include <QToolButton>

class QMenu;

// The account button of the pages that stand in front of the application (the MPIN gate and
// the device page): a 35 × 35 box with a user picture opening a menu of the theme switch,
// "Switch Business" and "Logout" (the one logout question of the application).
class AccountMenuButton : public QToolButton
{
    Q_OBJECT
public:
    explicit AccountMenuButton(QWidget *parent = nullptr);

    QMenu *accountMenu() const { return m_menu; }
    // Builds the entries for the mode in force (the theme entry names the other mode).
    void refreshEntries();

private:
    void openMenu();

    QMenu *m_menu;
};
