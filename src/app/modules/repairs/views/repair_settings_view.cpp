#include "app/modules/repairs/views/repair_settings_view.h"

#include "app/core/container.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/jobs_list_tabs_settings.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/settings_button.h"

#include <QGridLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::function<void()> opens(QStringView route)
{
    const QString name = route.toString();
    return [name] { PageStack::push(name); };
}

QList<SettingsButtonV2 *> makeButtons(QWidget *owner)
{
    QList<SettingsButtonV2 *> buttons;
    for (const RepairSettingsTile &tile : RepairSettingsView::tiles(owner)) {
        auto *button = new SettingsButtonV2({.title = tile.title,
                                             .icon = tile.icon,
                                             .color = ThemeHelper::roles().primary,
                                             .onTap = tile.onTap});
        button->setAccessibleName(tile.title);
        buttons.append(button);
    }
    return buttons;
}

// The title over `tiles`, in a page that scrolls.
void frame(QWidget *owner, QWidget *tiles, int margin)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    auto *title = new CustomText(u"Features & Options"_s, CustomText::style(20, 600), content);
    title->setObjectName(u"repairSettingsTitle"_s);
    column->addWidget(title);
    column->addWidget(tiles);
    column->addStretch(1);
    auto *scroll = new QScrollArea(owner);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

} // namespace

QList<RepairSettingsTile> RepairSettingsView::tiles(QWidget *context)
{
    const QPointer<QWidget> where(context);
    const QString icons = u":/assets/icons/"_s;
    return {
        {u"Spare Orders"_s, icons + u"inventory.svg"_s, opens(routes::spareRequestManage)},
        {u"Devices"_s, icons + u"computer.svg"_s, opens(routes::repairDevices)},
        {u"Models"_s, icons + u"products.svg"_s, opens(routes::repairDeviceModels)},
        {u"Complaints"_s, icons + u"support_agent.svg"_s, opens(routes::repairComplaints)},
        {u"Conditions"_s, icons + u"info.svg"_s, opens(routes::repairConditions)},
        {u"Status"_s, icons + u"history.svg"_s, opens(routes::repairStatus)},
        {u"Check List"_s, icons + u"done.svg"_s, opens(routes::repairCheckList)},
        {u"Notification"_s, icons + u"notifications.svg"_s,
         opens(routes::repairNotificationSettings)},
        {u"Features & Options"_s, icons + u"settings.svg"_s, opens(routes::repairFormSettings)},
        {u"List Tabs"_s, icons + u"menu.svg"_s,
         [where] {
             if (auto *c = Container::find<RepairsController>(); c && where)
                 openJobsListTabSettings(c, where);
         }},
        {u"Accessories"_s, icons + u"attach_file.svg"_s, opens(routes::repairAccessories)},
        {u"Custom Fields"_s, icons + u"numbers.svg"_s,
         [] { PageStack::push(routes::customFieldSettings, {.ref = u"jobSheet"_s}); }},
    };
}

QWidget *RepairSettingsView::page()
{
    return screenPage({.permissions = {u"Repair Settings"_s},
                       .large = [](QWidget *parent) { return new RepairSettingsLargeView(parent); },
                       .small = [](QWidget *parent) { return new RepairSettingsSmallView(parent); },
                       .backArrow = false});
}

RepairSettingsLargeView::RepairSettingsLargeView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"repairSettingsLarge"_s);
    auto *tiles = new QWidget;
    tiles->setObjectName(u"repairSettingsTiles"_s);
    auto *flow = new FlowLayout(tiles, 20);
    flow->setContentsMargins(0, 0, 0, 0);
    m_buttons = makeButtons(this);
    for (SettingsButtonV2 *button : std::as_const(m_buttons))
        flow->addWidget(button);
    frame(this, tiles, 20);
}

RepairSettingsSmallView::RepairSettingsSmallView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"repairSettingsSmall"_s);
    auto *tiles = new QWidget;
    tiles->setObjectName(u"repairSettingsTiles"_s);
    auto *grid = new QGridLayout(tiles);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    m_buttons = makeButtons(this);
    for (int i = 0; i < m_buttons.size(); ++i)
        grid->addWidget(m_buttons.at(i), i / 2, i % 2);
    frame(this, tiles, 10);
}
