#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/repair_device_model.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

class CustomDialogue;
class QWidget;

// "Add New Device": a device record's name, description and type, added or edited. It stays
// with the repairs route between openings; Cancel and a kept save empty it, while a save the
// server refused keeps what was typed and whether it was an edit, so another try does not turn
// an edit into a second device.
class AddDevicesController : public QObject
{
    Q_OBJECT
public:
    AddDevicesController();

    QString id;
    TextField nameController;
    MultiLineField descriptionController;
    ChoiceField typeController;
    Rx<bool> isEdit{false};
    const FormGroup &form() const { return m_form; }

    // The dialog over this controller: a centred box half the window wide, a sheet on a small
    // window; neither closes from a press beside it.
    CustomDialogue *addDevice(QWidget *context = nullptr);
    void setEditData(const RepairDeviceModel &device);
    void resetData();
    // {"name","description","type","_id"} as texts, "_id" empty for a new device.
    QByteArray body() const;
    // Save: "Please fill the required fields" for an empty name; then the add or the update,
    // "Successfully added" or "Successfully Updated", and true when the server kept it.
    QCoro::Task<bool> deviceAddHandler();

private:
    FormGroup m_form;
};
