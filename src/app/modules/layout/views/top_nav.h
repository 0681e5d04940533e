#pragma once

#include <QFrame>

class AccountButton;
class QAbstractButton;
class ScaffoldKey;

// The layout's top bar, by the window's width: the small bar below 768 logical pixels, the
// large bar from there on (with a menu button for the drawer only below 1366).
QFrame *topNav(QWidget *context, ScaffoldKey *scaffoldKey, QWidget *parent = nullptr);

// The holders of "Manage HRM Module" or "Generate HRM QR" (and administrators) get the
// attendance QR button.
bool canShowHrmQr();

// Windows from 768 logical pixels: the search box, the quick buttons to the module and POS
// screens, the settings button and the account button; 55 high with a line at the bottom.
class AppBarLargeScreen : public QFrame
{
    Q_OBJECT
public:
    AppBarLargeScreen(bool withMenuButton, ScaffoldKey *scaffoldKey, QWidget *parent = nullptr);

    // Null when the bar has none.
    QAbstractButton *menuButton() const { return m_menu; }
    QAbstractButton *searchBox() const { return m_search; }
    // By label ("Tables"), null when absent.
    QAbstractButton *button(const QString &label) const;
    QAbstractButton *settingsButton() const { return m_settings; }

private:
    QAbstractButton *m_menu = nullptr;
    QAbstractButton *m_search = nullptr;
    QAbstractButton *m_settings = nullptr;
};

// Windows below 768 logical pixels: the menu button, the business logo (which also opens the
// drawer) and round buttons to the module screens, the POS and the account menu.
class AppBarSmallScreen : public QFrame
{
    Q_OBJECT
public:
    AppBarSmallScreen(ScaffoldKey *scaffoldKey, QWidget *parent = nullptr);

    QAbstractButton *menuButton() const { return m_menu; }
    QAbstractButton *logoButton() const { return m_logo; }
    // By icon name ("tables", "cart", "qr"), null when absent.
    QAbstractButton *button(const QString &icon) const;

private:
    QAbstractButton *m_menu;
    QAbstractButton *m_logo;
};
