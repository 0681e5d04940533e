#include "app/modules/hrm_landing/views/hrm_landing_view.h"
#include "app/modules/hrm_landing/controllers/staff_columns.h"

#include "app/core/rx.h"
#include "app/modules/hrm_attendance/views/hrm_attendance_view.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm_landing/hrm_landing_acts.h"
#include "app/modules/hrm_landing/views/hrm_dashboard_view.h"
#include "app/modules/hrm_landing/views/hrm_punchings_view.h"
#include "app/modules/hrm_landing/widgets/staff_card_mobile.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/hrm_tones.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/hrm_department_dropdown_search.h"
#include "app/widgets/hrm_shift_dropdown_search.h"
#include "app/widgets/landing_tabs.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/view_pills.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace {

using Tab = HrmLandingController::Tab;

struct Entry
{
    QString title;
    QString icon;
    int tab;
};

// The side menu's order; the foot bar of a small window leaves Punchings out.
const QList<Entry> &sideEntries()
{
    static const QList<Entry> entries{{u"Dashboard"_s, u"dashboard"_s, Tab::dashboard},
                                      {u"Staffs"_s, u"staff"_s, Tab::staff},
                                      {u"Attendance"_s, u"calendar"_s, Tab::attendance},
                                      {u"Punchings"_s, u"clock"_s, Tab::punchings},
                                      {u"Settings"_s, u"settings"_s, Tab::settings}};
    return entries;
}

const QStringList footTitles{u"Dashboard"_s, u"Staff"_s, u"Attendance"_s, u"Settings"_s};

} // namespace

HrmLandingView::HrmLandingView(bool small, QWidget *parent)
    : ScreenBase(u"HRM"_s, parent)
    , m_controller(controller<HrmLandingController>())
    , m_small(small)
    , m_pages(new LandingTabs(5, [this](int tab) { return makePage(tab); }))
{
    setObjectName(u"hrmLanding"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!m_controller)
        return;
    HrmLandingController *c = m_controller;
    addAction(small ? u"Scan QR"_s : u"Get QR"_s, u"qr"_s, [c] { c->getQrCodeHandler(); },
              {.ownButton = true});
    if (small) {
        m_bottom = new ViewPills(footTitles, 0, [c](int tab) { c->selectTab(tab); });
        m_bottom->setObjectName(u"hrmFootBar"_s);
        setBody(
            ui::widget(ui::column({ui::Item(m_pages).grow(1), m_bottom}, 0), QMargins(0, 0, 0, 6)));
    } else {
        auto *sideHost = new QWidget;
        ui::setLayout(sideHost, new QVBoxLayout);
        setBody(ui::widget(ui::row({sideHost, ui::Item(m_pages).grow(1)}, 0)));
        QList<LandingTabs::SideEntry> entries;
        for (const Entry &entry : sideEntries())
            entries.append({entry.title, u":/assets/icons/"_s + entry.icon + u".svg"_s, entry.tab});
        m_pages->setSideMenu(
            sideHost, entries, true, [c](int tab) { c->selectTab(tab); }, u"hrmSideMenu"_s);
    }
    rx::observe(this, {&c->selectedTab}, [this] { showTab(); });
    showTab();
    c->loadOnce();
}

QWidget *HrmLandingView::page(int tab)
{
    return m_pages->page(tab);
}

QWidget *HrmLandingView::makePage(int tab)
{
    HrmLandingController *c = m_controller;
    switch (tab) {
    case Tab::dashboard: return new HrmDashBoardView(c, m_small);
    case Tab::staff: return new HrmStaffView(c, m_small);
    case Tab::attendance: return new HrmAttendanceView(m_small, true);
    case Tab::settings: return new HrmSettingsView(m_small);
    default: return new HrmPunchingsView(controller<HrmPunchingsController>(), m_small);
    }
}

QWidget *HrmLandingView::currentPage() const
{
    return m_pages->currentWidget();
}

CustomSideNavigationBar *HrmLandingView::sideMenu() const
{
    return m_pages->sideMenu();
}

void HrmLandingView::showTab()
{
    const int tab = std::clamp(m_controller->selectedTab(), 0, 4);
    m_pages->showTab(tab);
    if (m_bottom) {
        // Punchings, chosen on a large window, leaves the foot bar on no entry's own page: it
        // shows Dashboard's as the way back.
        m_bottom->setSelectedIndex(tab <= Tab::settings ? tab : 0);
    }
}

HrmStaffView::HrmStaffView(HrmLandingController *controller, bool small, QWidget *parent)
    : ScreenBase(u"Staffs"_s, parent)
{
    setObjectName(u"hrmStaff"_s);
    setBackVisible(false);
    bindPicker<HrmDepartmentDropDownSearch>(controller->departmentFilter);
    bindPicker<HrmShiftDropDownSearch>(controller->shiftFilter);
    if (small) {
        bindCards(this, &controller->staffs,
                  CardMakers<HrmUserModel>{{},
                                           [this](const HrmUserModel &m, qsizetype) {
                                               return new StaffCardMobile(
                                                   m,
                                                   [this, m] { hrm_landing::editStaff(m, this); },
                                                   [this, m] { hrm_landing::viewStaff(m, this); });
                                           }},
                  {.filter = &controller->staffFilter,
                   .refresh = [controller] { controller->getStaffsData(); }});
    } else {
        auto *grid = new RecordGrid<HrmUserModel>(hrm_landing::staffColumns());
        grid->setObjectName(u"hrmStaffGrid"_s);
        grid->setStyleOptions({.borderRadius = 0, .rowHeight = 80});
        bindList(this, grid, &controller->staffs,
                 {.title = u"Staffs"_s,
                  .exports = false,
                  .filter = &controller->staffFilter,
                  .paging = {.keepsPage = true}});
        grid->onAction(u"edit"_s, this,
                       [this](const HrmUserModel &m) { hrm_landing::editStaff(m, this); });
        grid->onAction(u"view"_s, this,
                       [this](const HrmUserModel &m) { hrm_landing::viewStaff(m, this); });
    }
    addAction(u"New Staff"_s, u"plus"_s, [this] { hrm_landing::newStaff(this); });
}

HrmSettingsView::HrmSettingsView(bool small, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"hrmSettings"_s);
    auto *departments =
        new SettingsButtonV2({.title = u"Departments"_s,
                              .icon = u":/assets/icons/users.svg"_s,
                              .color = QColor::fromRgba(HrmTone::departments),
                              .onTap = [] { PageStack::push(routes::hrmDepartments); }});
    auto *shifts = new SettingsButtonV2({.title = u"Shifts"_s,
                                         .icon = u":/assets/icons/clock.svg"_s,
                                         .color = QColor::fromRgba(HrmTone::shifts),
                                         .onTap = [] { PageStack::push(routes::hrmShifts); }});
    auto *heading = new CustomText(u"Settings"_s, CustomText::style(18, 600));
    auto *tiles = new QGridLayout;
    tiles->setSpacing(small ? 10 : 20);
    tiles->addWidget(departments, 0, 0);
    tiles->addWidget(shifts, 0, 1);
    tiles->setColumnStretch(2, 1);
    ui::setLayout(this, ui::column({heading, tiles, ui::stretch()}, 20),
                  small ? QMargins(10, 10, 10, 10) : QMargins(20, 20, 20, 20));
}
