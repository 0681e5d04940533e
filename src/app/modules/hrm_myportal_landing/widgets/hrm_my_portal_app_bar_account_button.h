#pragma once

#include <QAbstractButton>

class QMenu;

// The portal's account button: a circle with the account picture; a tap opens the employee's
// menu: "Notifications", the light/dark switch and "Logout". The business's own pages ("My
// Business", the business settings) are not offered: an employee has no rights there.
class HrmMyPortalAppBarAccountButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit HrmMyPortalAppBarAccountButton(bool small, QWidget *parent = nullptr);

    // A new menu as a tap would show it; the caller owns it.
    QMenu *buildMenu(QWidget *parent = nullptr) const;

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();

    bool m_small;
};
