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
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/view_pills.h"

#include <QGridLayout>
#include <QStackedWidget>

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
    , m_pages(new QStackedWidget)
{
    setObjectName(u"hrmLanding"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 5; ++i) {
        m_made.append(nullptr);
        m_pages->addWidget(new QWidget);
    }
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
        m_sideHost = new QWidget;
        ui::setLayout(m_sideHost, new QVBoxLayout);
        setBody(ui::widget(ui::row({m_sideHost, ui::Item(m_pages).grow(1)}, 0)));
    }
    rx::observe(this, {&c->selectedTab}, [this] { showTab(); });
    showTab();
    c->loadOnce();
}

QWidget *HrmLandingView::page(int tab)
{
    if (m_made[tab])
        return m_made[tab];
    HrmLandingController *c = m_controller;
    QWidget *made = nullptr;
    switch (tab) {
    case Tab::dashboard: made = new HrmDashBoardView(c, m_small); break;
    case Tab::staff: made = new HrmStaffView(c, m_small); break;
    case Tab::attendance: made = new HrmAttendanceView(m_small, true); break;
    case Tab::settings: made = new HrmSettingsView(m_small); break;
    default: made = new HrmPunchingsView(controller<HrmPunchingsController>(), m_small); break;
    }
    QWidget *old = m_pages->widget(tab);
    m_pages->insertWidget(tab, made);
    m_pages->removeWidget(old);
    old->deleteLater();
    m_made[tab] = made;
    return made;
}

QWidget *HrmLandingView::currentPage() const
{
    return m_pages->currentWidget();
}

void HrmLandingView::showTab()
{
    const int tab = std::clamp(m_controller->selectedTab(), 0, 4);
    m_pages->setCurrentWidget(page(tab));
    if (m_bottom) {
        // Punchings, chosen on a large window, leaves the foot bar on no entry's own page: it
        // shows Dashboard's as the way back.
        m_bottom->setSelectedIndex(tab <= Tab::settings ? tab : 0);
    } else {
        rebuildSideMenu();
    }
}

void HrmLandingView::rebuildSideMenu()
{
    HrmLandingController *c = m_controller;
    QList<CustomSideMenuItem *> items;
    for (const Entry &entry : sideEntries()) {
        const int tab = entry.tab;
        items.append(new CustomSideMenuItem(
            entry.title, u":/assets/icons/"_s + entry.icon + u".svg"_s,
            [c, tab] { c->selectTab(tab); }, c->selectedTab() == tab, true));
    }
    auto *side = new CustomSideNavigationBar(items, true);
    side->setObjectName(u"hrmSideMenu"_s);
    QLayout *host = m_sideHost->layout();
    while (QLayoutItem *item = host->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    host->addWidget(side);
    m_side = side;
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
