#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_accessories_model.h"
#include "app/data/models/repair_device_model.h"

#include <QObject>

#include <QCoroTask>

// The accessories of "/repair-accessories", for as long as the screen is open.
class RepairAccessoriesController : public QObject
{
    Q_OBJECT
public:
    explicit RepairAccessoriesController(QObject *parent = nullptr);

    api::RecordList<RepairAccessoriesModel> dataList;
    Rx<QString> pageSize{QStringLiteral("25")};

    QCoro::Task<> getData();
    // Asks, deletes the accessory of `id` and loads the list again; No sends nothing.
    QCoro::Task<> removeHandler(QString id);
};

// The accessory dialog's working copy: a new accessory, or a copy of the one edited, so Cancel
// leaves the list as it was.
class AddRepairAccessoriesController : public QObject
{
    Q_OBJECT
public:
    explicit AddRepairAccessoriesController(std::optional<RepairAccessoriesModel> data = {},
                                            QObject *parent = nullptr);

    const bool isEdit;
    TextField name{QStringLiteral("Name"), rule::required};
    // The device picked in the search and not yet added.
    PickerField<RepairDeviceModel> selectedDevice{
        QStringLiteral("Device"),
        [](const RepairDeviceModel &d) { return d.name.value_or(QString()); }};
    CheckField isSnRequired{QStringLiteral("SN Required")};
    // Shown only when editing: a new accessory is always enabled.
    CheckField isActive{QStringLiteral("Enable")};
    FormGroup nameForm{name};
    FormGroup deviceForm{selectedDevice};
    FormGroup switchesForm;
    Rx<QList<RepairDeviceModel>> devices;

    // Adds the picked device: "Please Select Device" without one, "Device Already Added" for one
    // already there; the search empties either way once a device was picked.
    void addDevice();
    void removeDevice(qsizetype position);
    QStringList deviceNames() const;

    // "Edit Accessories" or "Add Accessories".
    QString title() const;
    QByteArray body() const;
    // Checks the name, refuses an accessory of no device ("Please Select At Least One Device")
    // and sends it; true when the server kept it.
    QCoro::Task<bool> addRepairAccessoriesHandler();

private:
    RepairAccessoriesModel m_record;
};
