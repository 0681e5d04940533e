#include "app/modules/crm_landing/views/crm_landing_view.h"

#include "app/core/rx.h"
#include "app/helpers/account_button.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/leads_home.h"
#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int landingTabCount = 5;
constexpr int landingLeadsTab = 1;

const QStringList landingIcons{u":/assets/icons/dashboard.svg"_s, u":/assets/icons/crm.svg"_s,
                               u":/assets/icons/users.svg"_s, u":/assets/icons/notifications.svg"_s,
                               u":/assets/icons/settings.svg"_s};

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
    , m_pages(new QStackedWidget)
{
    setObjectName(small ? u"crmLandingSmall"_s : u"crmLandingLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pages->setObjectName(u"crmTabs"_s);
    for (int i = 0; i < landingTabCount; ++i) {
        m_made.append(nullptr);
        m_pages->addWidget(new QWidget);
    }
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
        m_sideHost = new QWidget;
        ui::setLayout(m_sideHost, new QVBoxLayout);
        m_sideHost->layout()->setContentsMargins(0, 0, 0, 0);
        setBody(ui::widget(ui::row({m_sideHost, ui::Item(m_pages).grow(1)}, 0)));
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
    if (m_made[tab])
        return m_made[tab];
    QWidget *made = nullptr;
    switch (tab) {
    case 0: made = new PlaceholderPage(routes::crmDashboard.toString()); break;
    case landingLeadsTab: made = leadsHomePage(m_c); break;
    case 2: made = new PlaceholderPage(routes::crmContacts.toString()); break;
    case 3: made = new PlaceholderPage(routes::reminders.toString()); break;
    default: made = CrmSettingsView::page(); break;
    }
    QWidget *old = m_pages->widget(tab);
    m_pages->insertWidget(tab, made);
    m_pages->removeWidget(old);
    old->deleteLater();
    m_made[tab] = made;
    return made;
}

QWidget *CrmLandingView::currentPage() const
{
    return m_pages->currentWidget();
}

void CrmLandingView::showTab()
{
    if (!m_c)
        return;
    const int tab = std::clamp(m_c->selectedTabIndex(), 0, landingTabCount - 1);
    m_pages->setCurrentWidget(page(tab));
    if (m_bottom) {
        m_bottom->setSelected(tab);
        // The board brings its own bar on a small window.
        setTitleBarVisible(tab != landingLeadsTab);
    } else {
        rebuildSideMenu();
    }
}

void CrmLandingView::rebuildSideMenu()
{
    const QPointer guarded(m_c);
    QList<CustomSideMenuItem *> items;
    for (int i = 0; i < landingTabCount; ++i) {
        auto *item = new CustomSideMenuItem(
            sideTitles().at(i), landingIcons.at(i),
            [guarded, i] {
                if (guarded)
                    guarded->selectedTabIndex.set(i);
            },
            m_c->selectedTabIndex() == i, false);
        item->setObjectName(u"sideMenu:"_s + sideTitles().at(i));
        items.append(item);
    }
    auto *side = new CustomSideNavigationBar(items, false);
    side->setObjectName(u"crmSideMenu"_s);
    QLayout *host = m_sideHost->layout();
    while (QLayoutItem *item = host->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    host->addWidget(side);
    m_side = side;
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
