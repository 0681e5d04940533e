#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/repair_device_model.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

class CustomDialogue;
class QWidget;

// "Add New Device Model": a model's name, its device, brand, description and check list, added
// or edited. It stays with the repairs route between openings; Cancel and a kept save empty
// it, while a save the server refused keeps what was typed and whether it was an edit.
class AddModelController : public QObject
{
    Q_OBJECT
public:
    AddModelController();

    QString id;
    TextField nameController;
    PickerField<RepairDeviceModel> device;
    ChoiceField brand;
    MultiLineField descriptionController;
    ChoiceField checkList;
    Rx<bool> isEdit{false};
    const FormGroup &form() const { return m_form; }

    // The dialog over this controller, the brands and check lists offered as they are now.
    CustomDialogue *addNewModel(QWidget *context = nullptr);
    void setEditData(const RepairDeviceModelModel &model);
    void resetData();
    // An edit's "_id" first, then "name", "description", "brand", "checkList" (empty for none)
    // and "device" (null for none).
    QByteArray body() const;
    // Save: "Please fill the required fields" without a brand or a name; then the add or the
    // update, "Successfully added" and true when the server kept it.
    QCoro::Task<bool> modelAddHandler();
    // The brands to choose from, asked of the server.
    QCoro::Task<> loadBrands();

private:
    void offerCheckLists();

    FormGroup m_form;
};
