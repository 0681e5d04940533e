#include "app/modules/hrm_myportal_landing/views/hrm_myportal_landing_view.h"

#include "app/core/container.h"
#include "app/helpers/layout_support.h"
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"
#include "app/modules/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm_myportal_landing/widgets/hrm_my_portal_app_bar_account_button.h"
#include "app/modules/myportal_attendances/views/myportal_attendances_view.h"
#include "app/modules/myportal_detail/views/myportal_detail_view.h"
#include "app/modules/myportal_settings/views/myportal_settings_view.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/landing_tabs.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QStringList portalIcons{u":/assets/icons/dashboard.svg"_s, u":/assets/icons/person.svg"_s,
                              u":/assets/icons/calendar.svg"_s, u":/assets/icons/settings.svg"_s};

} // namespace

QWidget *HrmMyportalLandingSmallscreenView::makePage(int index)
{
    if (index == HrmMyportalLandingController::dashboardPage)
        return new HrmMyportalDashboardSmallscreenView;
    if (index == HrmMyportalLandingController::attendancesPage)
        return new MyportalAttendancesSmallscreenView;
    if (index == HrmMyportalLandingController::settingsPage)
        return new MyportalSettingsSmallscreenView;
    return new MyportalDetailSmallscreenView;
}

HrmMyportalLandingSmallscreenView::HrmMyportalLandingSmallscreenView(QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_c(controller<HrmMyportalLandingController>())
    , m_pages(new LandingTabs(4, &HrmMyportalLandingSmallscreenView::makePage))
    , m_account(new HrmMyPortalAppBarAccountButton(true))
    , m_logo(new QLabel)
{
    setObjectName(u"hrmMyportalLandingSmall"_s);
    setBackVisible(false);
    m_pages->setObjectName(u"portalPages"_s);
    m_logo->setObjectName(u"portalLogo"_s);
    const auto showLogo = [logo = m_logo] {
        logo->setPixmap(layout_support::businessLogo(40, logo));
    };
    showLogo();
    if (auto *session = SessionState::instance())
        connect(&session->settings, &RxBase::changed, m_logo, showLogo);
    // Without a logo of the business the product's name is drawn in the theme's text colour.
    layout_support::followTheme(m_logo, showLogo);
    addLeading(m_logo);
    addAction(u"Reload"_s, u"refresh"_s,
              [] {
                  if (auto *dashboard = Container::find<HrmMyportalDashboardController>())
                      dashboard->getData();
              },
              {.ownButton = true});
    addTrailing(m_account);

    QList<ModuleBottomBar::Destination> destinations;
    const QStringList titles = HrmMyportalLandingController::pageTitles();
    for (int i = 0; i < titles.size(); ++i)
        destinations.append({titles.at(i), portalIcons.at(i)});
    const QPointer<HrmMyportalLandingSmallscreenView> self(this);
    m_bottom = new ModuleBottomBar(destinations, [self](int index) {
        if (self && self->m_c)
            self->m_c->selectedIndex = index;
    });
    m_bottom->setObjectName(u"portalBottomBar"_s);
    setBody(ui::widget(ui::column({ui::Item(m_pages).grow(1), m_bottom}, 0)));
    if (!m_c)
        return;
    connect(&m_c->selectedIndex, &RxBase::changed, this, [this] { showPage(); });
    showPage();
}

bool HrmMyportalLandingSmallscreenView::handleBackRequest()
{
    if (!m_c || m_c->selectedIndex() == HrmMyportalLandingController::dashboardPage)
        return false;
    m_c->selectedIndex = HrmMyportalLandingController::dashboardPage;
    return true;
}

// The portal is the only route of the login, so the window's own back does nothing here: the
// frame takes Esc that its pages leave.
void HrmMyportalLandingSmallscreenView::keyPressEvent(QKeyEvent *event)
{
    if (isBackRequest(event) && handleBackRequest()) {
        event->accept();
        return;
    }
    ScreenBase::keyPressEvent(event);
}

void HrmMyportalLandingSmallscreenView::showPage()
{
    const int page = std::clamp(m_c->selectedIndex(), 0, 3);
    m_pages->showTab(page);
    m_bottom->setSelected(page);
}

HrmMyportalLandingLargescreenView::HrmMyportalLandingLargescreenView(QWidget *parent)
    : ScreenBase(u"HRM"_s, parent)
    , m_account(new HrmMyPortalAppBarAccountButton(false))
{
    setObjectName(u"hrmMyportalLandingLarge"_s);
    setBackVisible(false);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleText()->setStyle(CustomText::style(25, 600));
    addTrailing(m_account);
    // The portal is the only page of an employee's login: no way back from it, only the notice.
    auto *notice = new SwitchToDesktopModView(true);
    notice->backButton()->hide();
    setBody(notice);
}
