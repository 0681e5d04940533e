#include "app/modules/repair_devices/controllers/repair_devices_controller.h"

#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/master_list.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/widgets/custom_dialogue.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RepairDevicesController::RepairDevicesController(QObject *parent)
    : QObject(parent)
    , devices([] { return RepairServices::getDevices(); },
              api::FailureToast::followedBy(repair_failures::devicesFetched))
{
    devices.reload();
}

QCoro::Task<> RepairDevicesController::getDevicesHandler()
{
    co_await master_list::reload(&devices);
}

QCoro::Task<> RepairDevicesController::deleteDevicesHandler(QString id)
{
    QPointer self(this);
    const auto remove = [id] { return RepairServices::deleteDevice(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to delete"_s}, remove, {});
    if (!co_await std::move(removing) || !self)
        co_return;
    co_await getDevicesHandler();
}

QString RepairDevicesController::getDeviceTypeImage(const QString &type)
{
    const QString name = type.toLower();
    if (name == u"mobile")
        return u"assets/svg/mobile_icon.svg"_s;
    if (name == u"laptop")
        return u"assets/svg/laptop-icon.svg"_s;
    if (name == u"tablet")
        return u"assets/svg/tablet-icon.svg"_s;
    if (name == u"desktop")
        return u"assets/svg/desktop_icon.svg"_s;
    if (name == u"printer")
        return u"assets/svg/printer_icon.svg"_s;
    return u"assets/svg/other_icon.svg"_s;
}

AddDevicesController *RepairDevicesController::dialogController()
{
    if (auto *found = Container::find<AddDevicesController>())
        return found;
    // One dialog controller for the screen's life, so a refused save keeps what was typed.
    if (auto *own = findChild<AddDevicesController *>(QString(), Qt::FindDirectChildrenOnly))
        return own;
    auto *made = new AddDevicesController;
    made->setParent(this);
    return made;
}

CustomDialogue *
RepairDevicesController::openDeviceDialog(const std::optional<RepairDeviceModel> &device,
                                          QWidget *context)
{
    AddDevicesController *dialog = dialogController();
    if (device)
        dialog->setEditData(*device);
    CustomDialogue *shown = dialog->addDevice(context);
    if (shown) {
        const QPointer self(this);
        const QPointer<CustomDialogue> surface(shown);
        connect(shown, &QDialog::finished, this, [self, surface] {
            if (self && surface && surface->closeValue().toBool())
                self->devices.reload();
        });
    }
    return shown;
}
