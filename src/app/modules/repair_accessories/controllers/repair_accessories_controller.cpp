#include "app/modules/repair_accessories/controllers/repair_accessories_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/master_list.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RepairAccessoriesController::RepairAccessoriesController(QObject *parent)
    : QObject(parent)
    , dataList([] { return RepairServices::getAllAccessories(); },
               api::FailureToast::followedBy(repair_failures::accessoriesFetched))
{
    startTask(getData());
}

QCoro::Task<> RepairAccessoriesController::getData()
{
    co_await master_list::reload(&dataList);
}

QCoro::Task<> RepairAccessoriesController::removeHandler(QString id)
{
    QPointer self(this);
    const auto remove = [id] { return RepairServices::deleteAccessories(id); };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.confirm = u"Are you sure you want to delete this item?"_s}, remove, u"Success"_s,
        api::FailureToast::followedBy(repair_failures::accessoriesDeleted));
    if (!co_await std::move(removing) || !self)
        co_return;
    co_await getData();
}

AddRepairAccessoriesController::AddRepairAccessoriesController(
    std::optional<RepairAccessoriesModel> data, QObject *parent)
    : QObject(parent)
    , isEdit(data.has_value())
    , m_record(data.value_or(RepairAccessoriesModel{}))
{
    if (!isEdit) {
        m_record.isSnRequired = false;
        m_record.isActive = true;
    }
    name.load(m_record.name.value_or(QString()));
    isSnRequired.load(m_record.isSnRequired.value_or(false));
    isActive.load(m_record.isActive.value_or(false));
    devices = m_record.devices;
    switchesForm.add(isSnRequired);
    if (isEdit)
        switchesForm.add(isActive);
}

void AddRepairAccessoriesController::addDevice()
{
    const std::optional<RepairDeviceModel> picked = selectedDevice();
    if (!picked || !picked->id || picked->id->isEmpty()) {
        snackbarV2(AlertType::warning, u"Please Select Device"_s);
        return;
    }
    QList<RepairDeviceModel> list = devices();
    bool already = false;
    for (const RepairDeviceModel &device : list)
        already = already || device.id == picked->id;
    if (already)
        snackbarV2(AlertType::warning, u"Device Already Added"_s);
    else
        list.append(*picked);
    devices = list;
    selectedDevice.load(std::nullopt);
}

void AddRepairAccessoriesController::removeDevice(qsizetype position)
{
    QList<RepairDeviceModel> list = devices();
    if (position < 0 || position >= list.size())
        return;
    list.removeAt(position);
    devices = list;
}

QStringList AddRepairAccessoriesController::deviceNames() const
{
    QStringList names;
    for (const RepairDeviceModel &device : devices())
        names.append(device.name.value_or(QString()));
    return names;
}

QString AddRepairAccessoriesController::title() const
{
    return isEdit ? u"Edit Accessories"_s : u"Add Accessories"_s;
}

QByteArray AddRepairAccessoriesController::body() const
{
    RepairAccessoriesModel record = m_record;
    record.name = name();
    record.isSnRequired = isSnRequired();
    if (isEdit)
        record.isActive = isActive();
    record.devices = devices();
    return codec::encodeBytes(codec::write(record));
}

QCoro::Task<bool> AddRepairAccessoriesController::addRepairAccessoriesHandler()
{
    if (!nameForm.validate())
        co_return false;
    if (devices().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select At Least One Device"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray sent = body();
    const QString id = m_record.id.value_or(QString());
    QCoro::Task<api::Result<bool>> sending =
        isEdit ? RepairServices::updateAccessories(id, sent) : RepairServices::addAccessories(sent);
    const api::Result<bool> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(), api::FailureToast::followedBy(
                                             isEdit ? repair_failures::accessoriesUpdated
                                                    : repair_failures::accessoriesAdded));
    if (!self || !saved)
        co_return false;
    snackbarV2(AlertType::success,
               isEdit ? u"Accessories List Updated"_s : u"Accessories List Added"_s);
    if (auto *list = Container::find<RepairAccessoriesController>())
        startTask(list->getData());
    co_return true;
}
