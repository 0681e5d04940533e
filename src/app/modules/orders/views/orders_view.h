#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class QStackedWidget;
class TabBarButton;

// "/orders": the board's two pages under one title bar, whose tabs "Orders" and "Kot" switch
// between them (a switch loads nothing), with "POS" (a large window's) and "Refresh". Each page
// is behind its own right: a user without it sees the access-denied page in its place and keeps
// the other tab.
class OrdersView : public ScreenBase
{
    Q_OBJECT
public:
    explicit OrdersView(QWidget *parent = nullptr);

    TabBarButton *tab(int page) const;
    // The page shown: 0 the orders, 1 the tickets.
    QWidget *currentPage() const;

private:
    QList<QPointer<TabBarButton>> m_tabs;
    QStackedWidget *m_pages = nullptr;
};
