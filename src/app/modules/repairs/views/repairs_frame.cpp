#include "app/modules/repairs/views/repairs_frame.h"

#include "app/core/container.h"
#include "app/modules/repair_reports/repair_reports_screens.h"
#include "app/modules/repairs/controllers/repair_dashboard_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repair_dashboard.h"
#include "app/modules/repairs/views/repair_settings_view.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/landing_tabs.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/screen_layouts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int dashboardPage = 0;
constexpr int jobSheetsPage = 1;
constexpr int reportsPage = 2;
constexpr int sparesPage = 3;
constexpr int settingsPage = 4;

const QStringList sideIcons{u":/assets/icons/dashboard.svg"_s, u":/assets/icons/repairs.svg"_s,
                            u":/assets/icons/reports.svg"_s, u":/assets/icons/inventory.svg"_s,
                            u":/assets/icons/settings.svg"_s};

QString jobSheets(const RepairsController *c)
{
    return (c ? c->getJobSheetLabel() : u"Job Sheet"_s) + u's';
}

// A page another screen shows in full: its name and the way there through the router (until
// the page itself stands here).
QWidget *screenOf(const QString &title, QStringView route)
{
    auto *page = new QWidget;
    page->setObjectName(u"repairsPage:"_s + title);
    const QString name = route.toString();
    auto *open =
        new SaveButton({.title = u"Open "_s + title, .onTap = [name] { PageStack::push(name); }});
    ui::setLayout(
        page, ui::column({ui::stretch(),
                          new CustomText(title, CustomText::style(18, 600, Qt::AlignCenter), page),
                          ui::aligned(open, Qt::AlignHCenter), ui::stretch()},
                         12));
    return page;
}

} // namespace

QStringList RepairsFrame::sideTitles(const RepairsController *c)
{
    return {u"Dashboard"_s, jobSheets(c), u"Reports"_s, u"Spare Orders"_s, u"Settings"_s};
}

QStringList RepairsFrame::bottomTitles(const RepairsController *c)
{
    return {u"Dashboard"_s, jobSheets(c), u"Reports"_s, u"Other"_s};
}

RepairsFrame::RepairsFrame(bool small, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_c(controller<RepairsController>())
    , m_small(small)
    , m_pages(new LandingTabs(small ? 4 : 5, [this](int page) { return makePage(page); }))
{
    setObjectName(small ? u"repairsMobile"_s : u"repairsLargescreen"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pages->setObjectName(u"repairsPages"_s);
    setTitle(m_c ? m_c->getRepairLabel() : u"Repair"_s);
    const QPointer<RepairsFrame> self(this);
    if (small) {
        QList<ModuleBottomBar::Destination> destinations;
        const QStringList titles = bottomTitles(m_c);
        const QStringList icons{sideIcons.at(0), sideIcons.at(1), sideIcons.at(2),
                                u":/assets/icons/more.svg"_s};
        for (int i = 0; i < titles.size(); ++i)
            destinations.append({titles.at(i), icons.at(i)});
        m_bottom = new ModuleBottomBar(destinations, [self](int index) {
            if (self)
                self->choose(index);
        });
        m_bottom->setObjectName(u"repairsBottomBar"_s);
        setBody(ui::widget(ui::column({ui::Item(m_pages).grow(1), m_bottom}, 0)));
    } else {
        auto *sideHost = new QWidget;
        setBody(ui::widget(ui::row({sideHost, ui::Item(m_pages).grow(1)}, 0)));
        QList<LandingTabs::SideEntry> entries;
        const QStringList titles = sideTitles(m_c);
        for (int i = 0; i < titles.size(); ++i)
            entries.append({titles.at(i), sideIcons.at(i), i});
        m_pages->setSideMenu(
            sideHost, entries, true,
            [self](int index) {
                if (self)
                    self->choose(index);
            },
            u"repairsSideMenu"_s);
        if (m_c)
            bindBusy(m_c->jobSheets.isLoading);
    }
    if (!m_c)
        return;
    connect(&m_c->selectedPageIndex, &RxBase::changed, this, [this] { showPage(); });
    showPage();
}

void RepairsFrame::choose(int index)
{
    if (!m_c)
        return;
    if (index == dashboardPage) {
        m_c->getDashboardData();
        m_c->selectedPageIndex = dashboardPage;
    } else if (index == reportsPage) {
        PageStack::push(routes::repairReports);
    } else if (index == sparesPage && !m_small) {
        PageStack::push(routes::spareRequestManage);
    } else {
        m_c->selectedPageIndex = index;
    }
    // The side bar marks the page shown, not the entry that opened another screen.
    showPage();
}

QWidget *RepairsFrame::makePage(int page)
{
    switch (page) {
    case dashboardPage: {
        if (!Container::find<RepairDashboardController>())
            Container::put(new RepairDashboardController);
        const QPointer<RepairsFrame> self(this);
        QWidget *page = screenPage(ScreenLayouts{
            .permissions = {u"View Repair Dashboard"_s},
            .large =
                [self](QWidget *parent) {
                    auto *board = new RepairDashBoard(parent);
                    // A tapped card filters the job sheets, which this frame shows beside it.
                    board->onStatus = [self](const QString &status) {
                        auto *dashboard = Container::find<RepairDashboardController>();
                        if (!self || !self->m_c || !dashboard || !dashboard->period())
                            return;
                        RepairDashboardController::statusCardHandler(self->m_c, status,
                                                                     *dashboard->period());
                        self->m_c->selectedPageIndex = jobSheetsPage;
                    };
                    return board;
                },
            .backArrow = false});
        page->setObjectName(u"repairsPage:Dashboard"_s);
        if (m_c) {
            // Each tap on "Dashboard" asks its figures again.
            connect(m_c, &RepairsController::dashboardRequested, page, [] {
                if (auto *dashboard = Container::find<RepairDashboardController>())
                    startTask(dashboard->getDashboardData());
            });
        }
        return page;
    }
    case jobSheetsPage: return new RepairsView;
    case reportsPage: return repairReportsPage();
    case sparesPage:
        return m_small ? RepairSettingsView::page()
                       : screenOf(u"Spare Orders"_s, routes::spareRequestManage);
    default: return RepairSettingsView::page();
    }
}

QWidget *RepairsFrame::currentPage() const
{
    return m_pages->currentWidget();
}

CustomSideNavigationBar *RepairsFrame::sideMenu() const
{
    return m_pages->sideMenu();
}

void RepairsFrame::showPage()
{
    if (!m_c)
        return;
    int page = std::clamp(m_c->selectedPageIndex(), 0, settingsPage);
    // The small frame has no fifth page: the settings the large one showed are its "Other".
    if (m_small && page == settingsPage)
        page = sparesPage;
    m_pages->showTab(page);
    if (m_bottom)
        m_bottom->setSelected(page);
    // The job sheets bring their own bar.
    setTitleBarVisible(page != jobSheetsPage);
}
