#pragma once

#include "app/widgets/responsive_widget.h"

#include <QScrollArea>
#include <QWidget>

class DashboardController;

// "/dashboard": the day's figures on a responsive page for users who may see them ("View
// Dashboard"; administrators always), the greeting page with the shortcuts for everyone else.
// The page is itself the widget that chooses the layout, not a widget holding one: every widget
// of the page reads the style sheet of each of its ancestors when it is polished.
class DashboardView : public ResponsiveWidget
{
    Q_OBJECT
public:
    explicit DashboardView(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
};

// The large layout, a scrolling page: figure cards, revenue flow and management, the top lists
// with the expense pie, the seven-day chart and the recent sales.
class DashboardLargeScreenView : public QScrollArea
{
    Q_OBJECT
public:
    explicit DashboardLargeScreenView(DashboardController *controller, QWidget *parent = nullptr);
};

// The small layout, a scrolling page: the day's sales on a gradient header with the banner, the
// shortcuts, the cash and bank lines (the balances of the payment accounts), the top lists, the
// expenses, the recent sales and the chart.
class DashboardMobileView : public QScrollArea
{
    Q_OBJECT
public:
    explicit DashboardMobileView(DashboardController *controller, QWidget *parent = nullptr);
};

// The page of a user without the dashboard's right: the greeting and the shortcuts.
QWidget *makeDashboardGreeting();
