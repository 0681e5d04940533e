#include "app/modules/project_landing/views/project_landing_view.h"

#include "app/helpers/account_button.h"
#include "app/modules/project_landing/controllers/project_landing_controller.h"
#include "app/modules/project_landing/views/project_dashboard.h"
#include "app/modules/project_landing/views/project_more_view.h"
#include "app/modules/projects_view/views/projects_view_view.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/not_yet_search.h"
#include "app/widgets/screen_layouts.h"

#include <QHBoxLayout>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

struct TabEntry
{
    QString title;
    QString icon;
};

const QList<TabEntry> &tabEntries()
{
    static const QList<TabEntry> entries{
        {u"Dashboard"_s, u":/assets/icons/dashboard.svg"_s},
        {u"Projects"_s, u":/assets/icons/projects.svg"_s},
        {u"More"_s, u":/assets/icons/more.svg"_s},
    };
    return entries;
}

} // namespace

QWidget *projectLandingPage(ProjectLandingController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new ProjectLandingLargeScreenView(guarded, parent); },
        [guarded](QWidget *parent) { return new ProjectLandingMobileView(guarded, parent); });
}

ProjectLandingBase::ProjectLandingBase(ProjectLandingController *c, const QString &title,
                                       QWidget *parent)
    : ScreenBase(title, parent)
    , m_controller(c)
    , m_tabs(new QStackedWidget)
{
    m_tabs->setObjectName(u"projectTabs"_s);
    m_tabs->addWidget(projectDashboardPage(c));
    m_tabs->addWidget(c ? projectsViewPage(c->projects(), false) : new QWidget);
    m_tabs->addWidget(new ProjectMoreView);
    if (c) {
        rx::observe(this, {&c->selectedTab}, [this] {
            if (m_controller)
                m_tabs->setCurrentIndex(m_controller->selectedTab());
        });
        m_tabs->setCurrentIndex(c->selectedTab());
    }
}

ProjectLandingLargeScreenView::ProjectLandingLargeScreenView(ProjectLandingController *c,
                                                             QWidget *parent)
    : ProjectLandingBase(c, u"Projects"_s, parent)
    , m_search(new NotYetSearch(&ProjectLandingController::searchTapped))
    , m_sideHost(new QWidget)
{
    setObjectName(u"projectLandingLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_search->setObjectName(u"projectSearch"_s);
    addControl(m_search);
    const QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getDashboardData();
    });
    addAction(u"Add New"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->addNew();
    });
    addAction(u"Invoice"_s, u"invoice"_s, &ProjectLandingController::openInvoice);
    addTrailing(new AccountButtonLarge);
    auto *side = new QHBoxLayout(m_sideHost);
    side->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget;
    ui::setLayout(body, ui::row({m_sideHost, ui::Item(m_tabs).grow(1)}, 0));
    setBody(body);
    rebuildSideBar();
    if (c)
        rx::observe(this, {&c->selectedTab}, [this] { rebuildSideBar(); });
}

void ProjectLandingLargeScreenView::rebuildSideBar()
{
    const int selected = m_controller ? m_controller->selectedTab() : 0;
    QList<CustomSideMenuItem *> items;
    for (int i = 0; i < int(tabEntries().size()); ++i) {
        const TabEntry &entry = tabEntries().at(i);
        const QPointer guarded(m_controller);
        auto *item = new CustomSideMenuItem(
            entry.title, entry.icon,
            [guarded, i] {
                if (guarded)
                    guarded->sideMenuTap(i);
            },
            i == selected, true);
        item->setObjectName(u"sideMenu:"_s + entry.title);
        items.append(item);
    }
    auto *bar = new CustomSideNavigationBar(items, true);
    if (m_side)
        m_side->deleteLater();
    m_side = bar;
    m_sideHost->layout()->addWidget(bar);
}

ProjectLandingMobileView::ProjectLandingMobileView(ProjectLandingController *c, QWidget *parent)
    : ProjectLandingBase(c, u"Project"_s, parent)
{
    setObjectName(u"projectLandingMobile"_s);
    const QPointer guarded(c);
    // Both keep a button of their own: the bar has room for them and the account menu.
    addAction(u"Refresh"_s, u"refresh"_s,
              [guarded] {
                  if (guarded)
                      guarded->getDashboardData();
              },
              {.ownButton = true});
    addAction(u"Cart"_s, u"cart"_s, &ProjectLandingController::openCart, {.ownButton = true});
    addTrailing(new AccountButtonMobile);
    QList<ModuleBottomBar::Destination> destinations;
    for (const TabEntry &entry : tabEntries())
        destinations.append({entry.title, entry.icon});
    m_bar = new ModuleBottomBar(destinations, [guarded](int tab) {
        if (guarded)
            guarded->bottomBarTap(tab);
    });
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({ui::Item(m_tabs).grow(1), m_bar}, 0));
    setBody(body);
    if (c) {
        m_bar->setSelected(c->selectedTab());
        rx::observe(this, {&c->selectedTab}, [this] {
            if (m_controller)
                m_bar->setSelected(m_controller->selectedTab());
        });
    }
}
