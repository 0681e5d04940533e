#pragma once

#include <QDialog>
#include <QToolButton>

class QMenu;
class QPushButton;

// "Do you want to save this account?": "Cancel" closes it, "No" logs out dropping the saved
// login's key, "Yes" logs out keeping it. A click beside it does nothing.
class LogoutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LogoutDialog(QWidget *parent = nullptr);

    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *noButton() const { return m_no; }
    QPushButton *yesButton() const { return m_yes; }

private:
    QPushButton *m_cancel;
    QPushButton *m_no;
    QPushButton *m_yes;
};

// The account button of the pages that stand in front of the application (the MPIN gate and
// the device page): a 35 × 35 box with a user picture opening a menu of the theme switch,
// "Switch Business" and "Logout".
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
