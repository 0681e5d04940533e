#pragma once

#include "app/widgets/screen_base.h"

class CustomSideNavigationBar;
class HrmLandingController;
class LandingTabs;
class ViewPills;

// The human-resources landing: "HRM" with "Get QR" in its bar, and its pages behind one
// navigation control: the side menu on a large window ("Dashboard", "Staffs", "Attendance",
// "Punchings", "Settings"), a bar along the foot on a small one (no Punchings there). Each
// page is made the first time it is chosen; the page shown is the controller's, so the landing
// reopens where it was left.
class HrmLandingView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmLandingView(bool small, QWidget *parent = nullptr);

    // The page of a tab, made now if it was not yet.
    QWidget *page(int tab);
    QWidget *currentPage() const;
    CustomSideNavigationBar *sideMenu() const;
    ViewPills *bottomBar() const { return m_bottom; }

private:
    QWidget *makePage(int tab);
    void showTab();

    HrmLandingController *m_controller;
    bool m_small;
    LandingTabs *m_pages;
    ViewPills *m_bottom = nullptr;
};

// The Staff page ("Staffs"): the landing's staff page in a server grid on a large window, as
// cards on a small one, over the pager; "Filter" searches and narrows it on the server, "New
// Staff" and each member's edit open the staff form, "View" the member's page.
class HrmStaffView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmStaffView(HrmLandingController *controller, bool small = false,
                          QWidget *parent = nullptr);
};

// The Settings page: the tiles that open the departments and the shifts.
class HrmSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit HrmSettingsView(bool small, QWidget *parent = nullptr);
};
