#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomSideNavigationBar;
class FloatingAddButton;
class ManufacturingModelController;
class ModuleBottomBar;
class QStackedWidget;

// "/manufacturing-model": the top bar over the list of the tab chosen; the side bar beside it
// from 768 logical pixels of width, the bottom bar and the "+" below. The tab is the controller's,
// so a window resized across 768 keeps it.
QWidget *manufacturingModelPage(ManufacturingModelController *controller);

// What both layouts share: the two lists (the production vouchers, the bills of materials), made
// once with the layout and kept, the one shown following the controller's tab.
class ManufacturingLandingBase : public ScreenBase
{
    Q_OBJECT
public:
    QStackedWidget *tabs() const { return m_tabs; }

protected:
    ManufacturingLandingBase(ManufacturingModelController *c, QWidget *parent);

    QPointer<ManufacturingModelController> m_controller;
    QStackedWidget *m_tabs;
};

// Large and medium windows: the side bar "Vouchers", "B.O.M".
class ManufacturingLanding : public ManufacturingLandingBase
{
    Q_OBJECT
public:
    explicit ManufacturingLanding(ManufacturingModelController *c, QWidget *parent = nullptr);

    CustomSideNavigationBar *sideBar() const { return m_side; }

private:
    void rebuildSideBar();

    QWidget *m_sideHost;
    CustomSideNavigationBar *m_side = nullptr;
};

// Small windows: the bottom bar "Vouchers", "B.O.M" and the "+" of a new record of the tab shown.
class ManufacturingDashboardSmallscreen : public ManufacturingLandingBase
{
    Q_OBJECT
public:
    explicit ManufacturingDashboardSmallscreen(ManufacturingModelController *c,
                                               QWidget *parent = nullptr);

    ModuleBottomBar *bottomBar() const { return m_bar; }
    FloatingAddButton *addButton() const { return m_add; }

private:
    ModuleBottomBar *m_bar;
    FloatingAddButton *m_add = nullptr;
};
