#include "app/modules/repair_accessories/views/repair_accessories_view.h"

#include "app/helpers/master_screen.h"
#include "app/modules/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/removable_chips.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Its columns ask for 120 % of the window: as proportions they all fit, the row's buttons
// included, instead of leaving those beyond the right edge.
grid::RecordColumns<RepairAccessoriesModel> accessoryColumns()
{
    using namespace grid::look;
    using M = RepairAccessoriesModel;
    // The flags only show: a tick that changed nothing on the server would mislead.
    const auto flag = [](QString title, QString key, std::optional<bool> M::*member) {
        return std::make_tuple(
            grid::GridColumn{.title = std::move(title),
                             .field = std::move(key),
                             .width = 15,
                             .minWidth = 15,
                             .alignment = Qt::AlignCenter,
                             .noMenu = true},
            [member](const M &m) { return m.*member && *(m.*member) ? u"Yes"_s : u"No"_s; },
            [member](const M &m, const QString &) {
                const bool on = (m.*member).value_or(false);
                const ThemeRoles roles = ThemeHelper::roles();
                return QList<grid::CellPiece>{grid::CellPiece::chip(
                    on ? u"ON"_s : u"OFF"_s, on ? roles.success : roles.danger, roles.onPrimary)};
            });
    };
    return master_grid::columns<M>([&flag](grid::RecordColumns<M> &c) {
               c.add(u"Name"_s, &M::name, 25, centre);
               c.add(
                   u"Devices"_s, u"devices"_s, 35,
                   [](const M &m) {
                       QStringList names;
                       for (const RepairDeviceModel &device : m.devices)
                           names.append(device.name.value_or(QString()));
                       return names.join(u',');
                   },
                   centre);
               auto [sn, snValue, snPieces] =
                   flag(u"SN Required"_s, u"isSnRequired"_s, &M::isSnRequired);
               c.drawn(sn, snValue, snPieces);
               auto [on, onValue, onPieces] = flag(u"Enable"_s, u"isActive"_s, &M::isActive);
               c.drawn(on, onValue, onPieces);
           })
        .shrinkable();
}

} // namespace

namespace repair_accessories {

CustomDialogue *showAddRepairAccessoriesDialog(const std::optional<RepairAccessoriesModel> &data,
                                               QWidget *context)
{
    auto *c = new AddRepairAccessoriesController(data);
    // The device search is optional: it only feeds the "+" beside it.
    bindPicker<DeviceDropDownSearch>(c->selectedDevice, PickerOptions{}, false);
    auto *body = new QWidget;
    body->setObjectName(u"accessoryForm"_s);
    c->setParent(body);
    const QPointer<AddRepairAccessoriesController> guard(c);

    auto *name = new FormView(c->nameForm, body);
    name->setMaxColumns(1);
    auto *deviceRow = new QHBoxLayout;
    auto *device = new FormView(c->deviceForm, body);
    device->setMaxColumns(1);
    deviceRow->addWidget(device, 1);
    auto *add = new QPushButton(u"+"_s, body);
    add->setObjectName(u"addDevice"_s);
    add->setAccessibleName(u"Add Device"_s);
    add->setFixedSize(50, 40);
    QObject::connect(add, &QPushButton::clicked, body, [guard] {
        if (guard)
            guard->addDevice();
    });
    deviceRow->addWidget(add, 0, Qt::AlignBottom);
    auto *chips = new RemovableChips(body);
    chips->setObjectName(u"deviceChips"_s);
    const auto showChips = [guard, chips] {
        if (guard)
            chips->setTexts(guard->deviceNames());
    };
    showChips();
    QObject::connect(&c->devices, &RxBase::changed, chips, showChips);
    QObject::connect(chips, &RemovableChips::removeRequested, body, [guard](int at) {
        if (guard)
            guard->removeDevice(at);
    });
    auto *switches = new FormView(c->switchesForm, body);
    switches->setMaxColumns(1);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(name);
    column->addLayout(deviceRow);
    column->addWidget(chips);
    column->addWidget(ui::divider());
    column->addWidget(switches);
    column->addStretch(1);
    return master_screen::showForm(
        c->title(), body, c, &AddRepairAccessoriesController::addRepairAccessoriesHandler, context);
}

} // namespace repair_accessories

RepairAccessoriesView::RepairAccessoriesView(QWidget *parent)
    : ScreenBase(u"Accessories"_s, parent)
{
    auto *c = controller<RepairAccessoriesController>();
    if (!c)
        return;
    m_grid = new MasterGrid<RepairAccessoriesModel>(accessoryColumns(), &c->dataList, &c->pageSize);
    m_grid->setObjectName(u"accessoriesGrid"_s);
    master_screen::bind<RepairAccessoriesController, RepairAccessoriesModel>(
        this, m_grid, c, [this](const std::optional<RepairAccessoriesModel> &record) {
            repair_accessories::showAddRepairAccessoriesDialog(record, this);
        });
}
