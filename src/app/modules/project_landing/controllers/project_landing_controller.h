#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/project_dashboard_data_model.h"

#include <QObject>

class ProjectsViewController;

// "/project-landing": the tab shown (0 the dashboard, 1 the projects, 2 "More") and the
// location's dashboard. Made, it makes sure the projects list lives for the login and loads the
// dashboard. Only the latest dashboard load counts: an older, slower reply is dropped and never
// ends the busy state of the one after it; a failed load keeps the dashboard shown.
class ProjectLandingController : public QObject
{
    Q_OBJECT
public:
    enum Tab { dashboardTab = 0, projectsTab = 1, moreTab = 2 };

    explicit ProjectLandingController(QObject *parent = nullptr);

    Rx<int> selectedTab{dashboardTab};
    api::SingleRecord<ProjectDashboardData> dashboard;

    // The projects list the landing page shows and "Add New" reloads.
    ProjectsViewController *projects() const;

    void getDashboardData();
    // The side menu's entries: the dashboard loads again, the projects list loads with its
    // filters, page and page size in force; "More" loads nothing.
    void sideMenuTap(int tab);
    // The bottom bar's: only the dashboard loads again; the list shows what it last loaded.
    void bottomBarTap(int tab);
    // "View All": the projects, as last loaded.
    void viewAll();

    // The top bar: "Add New" opens a new project's form, which reloads the list when it closes;
    // "Invoice" the point of sale, "Cart" the till of a small window.
    void addNew();
    static void openInvoice();
    static void openCart();
    // The top bar's search is not a search yet.
    static void searchTapped();
};
