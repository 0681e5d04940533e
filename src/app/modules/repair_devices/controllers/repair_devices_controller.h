#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/repair_device_model.h"

#include <QObject>

#include <QCoroTask>

class AddDevicesController;
class CustomDialogue;
class QWidget;

// The device kinds of "/repair-devices", for as long as the screen is open.
class RepairDevicesController : public QObject
{
    Q_OBJECT
public:
    explicit RepairDevicesController(QObject *parent = nullptr);

    // GET "repair/device"; a failed load keeps the cards shown (the list tells it, then what
    // failed).
    api::RecordList<RepairDeviceModel> devices;

    QCoro::Task<> getDevicesHandler();
    // "Are you sure you want to delete"; Yes deletes the device of `id` and loads the list
    // again, No sends nothing. A failed or refused delete is told once and keeps the list.
    QCoro::Task<> deleteDevicesHandler(QString id);
    // The picture of a device type, compared in lower case; "other" for any unknown type.
    static QString getDeviceTypeImage(const QString &type);

    // The job-sheet entry's device dialog, new or an edit of `device`; a kept save loads the
    // list again, so the device shows at once.
    CustomDialogue *openDeviceDialog(const std::optional<RepairDeviceModel> &device,
                                     QWidget *context);

private:
    AddDevicesController *dialogController();
};
