#include "app/modules/repairs/controllers/add_model_controller.h"

#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/repair_services.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QWidget>

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

boost::json::string modelText(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

QString chosenDeviceName(const RepairDeviceModel &device)
{
    return device.name.value_or(QString());
}

} // namespace

AddModelController::AddModelController()
    : nameController(u"Name"_s, rule::marked)
    , device(u"Device"_s, &chosenDeviceName)
    , brand(u"Brand"_s, rule::hint(u"Brand"_s), rule::marked)
    , descriptionController(u"Description"_s)
    , checkList(u"Check List"_s, rule::hint(u"Check List"_s))
    , m_form{nameController, device, brand, descriptionController, checkList}
{}

void AddModelController::setEditData(const RepairDeviceModelModel &model)
{
    id = model.id.value_or(QString());
    nameController = model.name.value_or(QString());
    descriptionController = model.description.value_or(QString());
    device = model.device && model.device->id ? model.device : std::nullopt;
    brand = model.brand ? model.brand->id.value_or(QString()) : QString();
    checkList = model.checkList ? model.checkList->id.value_or(QString()) : QString();
    isEdit = true;
}

void AddModelController::resetData()
{
    id.clear();
    nameController = QString();
    descriptionController = QString();
    device = std::nullopt;
    brand = QString();
    checkList = QString();
    isEdit = false;
}

QByteArray AddModelController::body() const
{
    boost::json::object json;
    if (isEdit())
        json["_id"] = modelText(id);
    json["name"] = modelText(nameController());
    json["description"] = modelText(descriptionController());
    json["brand"] = modelText(brand());
    json["checkList"] = modelText(checkList());
    const auto &picked = device();
    const QString deviceId = picked ? picked->id.value_or(QString()) : QString();
    if (deviceId.isEmpty())
        json["device"] = nullptr;
    else
        json["device"] = modelText(deviceId);
    return QByteArray::fromStdString(boost::json::serialize(json));
}

QCoro::Task<bool> AddModelController::modelAddHandler()
{
    if (brand().isEmpty() || nameController().isEmpty()) {
        snackbarV2(AlertType::error, u"Please fill the required fields"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray sent = body();
    QCoro::Task<api::Result<bool>> sending =
        isEdit() ? RepairServices::editModel(sent) : RepairServices::addModel(sent);
    const api::Result<bool> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(isEdit() ? repair_failures::modelUpdated
                                                                 : repair_failures::modelAdded));
    if (!self || !saved || !*saved)
        co_return false;
    snackbarV2(AlertType::success, u"Successfully added"_s);
    resetData();
    co_return true;
}

QCoro::Task<> AddModelController::loadBrands()
{
    QPointer self(this);
    const api::Result<QList<BrandModel>> brands = co_await ProductServices::getBrands();
    if (!brands)
        api::failureToast(brands.error());
    if (!self || !brands)
        co_return;
    ChoiceField::Choices choices;
    for (const BrandModel &b : *brands)
        choices.append({b.id.value_or(QString()), b.name.value_or(QString())});
    brand.setChoices(std::move(choices));
}

void AddModelController::offerCheckLists()
{
    ChoiceField::Choices choices;
    if (const auto *lists = Container::find<RepairCheckListController>()) {
        for (const RepairCheckListModel &list : lists->dataList())
            choices.append({list.id.value_or(QString()), list.name.value_or(QString())});
    }
    checkList.setChoices(std::move(choices));
}

CustomDialogue *AddModelController::addNewModel(QWidget *context)
{
    offerCheckLists();
    startTask(loadBrands());
    bindPicker<DeviceDropDownSearch>(device, PickerOptions{}, false);
    QPointer self(this);
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? std::max(420, window->width() / 2) : 640;
    CustomDialogue *dialog = DialogFrame::show(
        u"Add New Device Model"_s, new FormView(m_form),
        [self]() -> QCoro::Task<bool> {
            if (!self)
                co_return false;
            co_return co_await self->modelAddHandler();
        },
        {.width = width, .dismissible = false}, context);
    // However it closes (Cancel, Esc, a kept save) the next opening starts empty.
    if (dialog) {
        connect(dialog, &QDialog::finished, this, [self] {
            if (self)
                self->resetData();
        });
    }
    return dialog;
}
