#pragma once

#include "app/widgets/screen_base.h"

class CustomSideNavigationBar;
class ModuleBottomBar;
class ProjectLandingController;
class QStackedWidget;

// "/project-landing": the top bar over the tab chosen; a side menu beside it from 768 logical
// pixels of width, a bottom bar under it below. The tab is the controller's, so a window resized
// across 768 keeps it.
QWidget *projectLandingPage(ProjectLandingController *controller);

// What both layouts share: the tabs (the dashboard, the projects list, "More"), made once with
// the layout and kept, the one shown following the controller's tab.
class ProjectLandingBase : public ScreenBase
{
    Q_OBJECT
public:
    QStackedWidget *tabs() const { return m_tabs; }

protected:
    ProjectLandingBase(ProjectLandingController *c, const QString &title, QWidget *parent);

    QPointer<ProjectLandingController> m_controller;
    QStackedWidget *m_tabs;
};

// The business's search box (not a search yet), Refresh, "Add New", "Invoice" and the account
// menu; the side menu "Dashboard", "Projects", "More".
class ProjectLandingLargeScreenView : public ProjectLandingBase
{
    Q_OBJECT
public:
    explicit ProjectLandingLargeScreenView(ProjectLandingController *c, QWidget *parent = nullptr);

    CustomSideNavigationBar *sideBar() const { return m_side; }
    QWidget *searchBox() const { return m_search; }

private:
    void rebuildSideBar();

    QWidget *m_search;
    QWidget *m_sideHost;
    CustomSideNavigationBar *m_side = nullptr;
};

// "Project" with its refresh, "Cart" and the account menu; the bottom bar.
class ProjectLandingMobileView : public ProjectLandingBase
{
    Q_OBJECT
public:
    explicit ProjectLandingMobileView(ProjectLandingController *c, QWidget *parent = nullptr);

    ModuleBottomBar *bottomBar() const { return m_bar; }

private:
    ModuleBottomBar *m_bar;
};
