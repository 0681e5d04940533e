#include "app/modules/crm_landing/views/crm_landing_view.h"

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/helpers/account_button.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/crm_contacts_view.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/crm_dashboard/views/crm_dashboard_view.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/leads_home.h"
#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "app/modules/reminders/views/reminders_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/landing_tabs.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr int landingTabCount = 5;
constexpr int landingLeadsTab = 1;
constexpr int landingContactsTab = 2;

const QStringList landingIcons{u":/assets/icons/dashboard.svg"_s, u":/assets/icons/crm.svg"_s,
                               u":/assets/icons/users.svg"_s, u":/assets/icons/notifications.svg"_s,
                               u":/assets/icons/settings.svg"_s};

// A tab's controller, which the board registered; none once the board has gone.
template<typename T>
T *tabController()
{
    return Container::isRegistered<T>() ? Container::find<T>() : nullptr;
}

} // namespace

QStringList CrmLandingView::sideTitles()
{
    return {u"Dashboard"_s, u"PipeLines"_s, u"Contacts"_s, u"Reminders"_s, u"Settings"_s};
}

QStringList CrmLandingView::bottomTitles()
{
    return {u"Dashboard"_s, u"Leads"_s, u"Contacts"_s, u"Reminders"_s, u"Settings"_s};
}

CrmLandingView::CrmLandingView(bool small, QWidget *parent)
    : ScreenBase(u"CRM"_s, parent)
    , m_c(qobject_cast<CrmBoardController *>(controller<CrmLandingController>()))
    , m_small(small)
    , m_pages(new LandingTabs(landingTabCount, [this](int tab) { return makePage(tab); }))
{
    setObjectName(small ? u"crmLandingSmall"_s : u"crmLandingLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pages->setObjectName(u"crmTabs"_s);
    // The CRM top bar: the lead search on a large window, the ways to the repairs and the till
    // on both.
    if (small) {
        addAction(u"Repairs"_s, u"repairs"_s, [] { PageStack::push(routes::repairs); },
                  {.ownButton = true});
        addAction(u"POS"_s, u"cart"_s, [] { PageStack::push(routes::posV2); }, {.ownButton = true});
        addTrailing(new AccountButtonMobile);
    } else {
        m_search = new QLineEdit;
        m_search->setObjectName(u"crmSearch"_s);
        m_search->setPlaceholderText(u"Search here..."_s);
        m_search->setMinimumWidth(280);
        m_search->setClearButtonEnabled(true);
        connect(m_search, &QLineEdit::returnPressed, this, [this] { submitSearch(); });
        connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (m_c)
                m_c->filters.searchText = text;
        });
        addControl(m_search);
        addAction(u"Sale"_s, u"sales"_s, [] { PageStack::push(routes::pos); });
        addAction(u"POS"_s, u"cart"_s, [] { PageStack::push(routes::posV2); });
        addTrailing(new AccountButtonLarge);
    }

    if (small) {
        QList<ModuleBottomBar::Destination> destinations;
        for (int i = 0; i < landingTabCount; ++i)
            destinations.append({bottomTitles().at(i), landingIcons.at(i)});
        const QPointer guarded(m_c);
        m_bottom = new ModuleBottomBar(destinations, [guarded](int tab) {
            if (guarded)
                guarded->selectedTabIndex.set(tab);
        });
        m_bottom->setObjectName(u"crmBottomBar"_s);
        setBody(ui::widget(ui::column({ui::Item(m_pages).grow(1), m_bottom}, 0)));
    } else {
        auto *sideHost = new QWidget;
        setBody(ui::widget(ui::row({sideHost, ui::Item(m_pages).grow(1)}, 0)));
        if (m_c) {
            QList<LandingTabs::SideEntry> entries;
            for (int i = 0; i < landingTabCount; ++i)
                entries.append({sideTitles().at(i), landingIcons.at(i), i});
            const QPointer guarded(m_c);
            m_pages->setSideMenu(
                sideHost, entries, false,
                [guarded](int tab) {
                    if (guarded)
                        guarded->selectedTabIndex.set(tab);
                },
                u"crmSideMenu"_s);
        }
    }
    if (!m_c)
        return;
    if (m_search) {
        m_search->setText(m_c->filters.searchText);
        connect(m_c, &CrmBoardController::filtersReset, m_search, &QLineEdit::clear);
    }
    rx::observe(this, {&m_c->selectedTabIndex}, [this] { showTab(); });
    showTab();
    m_c->start();
}

QWidget *CrmLandingView::page(int tab)
{
    return m_pages->page(tab);
}

QWidget *CrmLandingView::makePage(int tab)
{
    switch (tab) {
    case 0: return crmDashboardPage(tabController<CrmDashboardController>());
    case landingLeadsTab: return leadsHomePage(m_c);
    case landingContactsTab: return crmContactsPage(tabController<CrmContactsController>());
    case 3: return remindersPage(tabController<RemindersController>());
    default: return CrmSettingsView::page();
    }
}

QWidget *CrmLandingView::currentPage() const
{
    return m_pages->currentWidget();
}

CustomSideNavigationBar *CrmLandingView::sideMenu() const
{
    return m_pages->sideMenu();
}

void CrmLandingView::showTab()
{
    if (!m_c)
        return;
    const int tab = std::clamp(m_c->selectedTabIndex(), 0, landingTabCount - 1);
    const bool made = m_pages->isMade(tab);
    m_pages->showTab(tab);
    // Coming back to the contacts reads their page again (a page made now reads it itself).
    if (tab == landingContactsTab && made) {
        if (auto *contacts = tabController<CrmContactsController>())
            contacts->getAllContact();
    }
    // So does the dashboard, whose figures follow what was done on the other tabs.
    if (tab == 0 && made) {
        if (auto *dashboard = tabController<CrmDashboardController>())
            dashboard->getData();
    }
    if (m_bottom) {
        m_bottom->setSelected(tab);
        // The board brings its own bar on a small window.
        setTitleBarVisible(tab != landingLeadsTab);
    }
}

void CrmLandingView::submitSearch()
{
    if (!m_c)
        return;
    m_c->filters.searchText = m_search->text();
    m_c->selectedTabIndex.set(landingLeadsTab);
    // An empty text is the ordinary search of the board's filters.
    startTask(m_c->getStageItems(!m_c->filters.searchText.isEmpty()));
}
