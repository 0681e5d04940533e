#include "app/modules/repairs/controllers/add_devices_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/utils/constants.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QWidget>

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

ChoiceField::Choices deviceTypes()
{
    ChoiceField::Choices choices;
    for (const QString &type : deviceTypeList())
        choices.append({type, type});
    return choices;
}

boost::json::string deviceText(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

} // namespace

AddDevicesController::AddDevicesController()
    : nameController(u"Name"_s, rule::marked)
    , descriptionController(u"Description"_s)
    , typeController(u"Type"_s, rule::choices(deviceTypes()), rule::hint(u"Type"_s), u"Mobile"_s)
    , m_form{nameController, descriptionController, typeController}
{}

void AddDevicesController::setEditData(const RepairDeviceModel &device)
{
    id = device.id.value_or(QString());
    nameController = device.name.value_or(QString());
    descriptionController = device.description.value_or(QString());
    const QString type = device.type.value_or(QString());
    typeController = type == u"null" ? QString() : type;
    isEdit = true;
}

void AddDevicesController::resetData()
{
    id.clear();
    nameController = QString();
    descriptionController = QString();
    typeController = QString();
    isEdit = false;
}

QByteArray AddDevicesController::body() const
{
    boost::json::object json;
    json["name"] = deviceText(nameController());
    json["description"] = deviceText(descriptionController());
    json["type"] = deviceText(typeController());
    json["_id"] = deviceText(id);
    return QByteArray::fromStdString(boost::json::serialize(json));
}

QCoro::Task<bool> AddDevicesController::deviceAddHandler()
{
    if (nameController().isEmpty()) {
        snackbarV2(AlertType::error, u"Please fill the required fields"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray sent = body();
    bool kept = false;
    if (isEdit()) {
        const api::Result<bool> updated = co_await RepairServices::editDevice(sent);
        if (!updated)
            api::failureToast(updated.error(),
                              api::FailureToast::followedBy(repair_failures::deviceUpdated));
        kept = updated && *updated;
    } else {
        const api::Result<RepairDeviceModel> added = co_await RepairServices::addDevice(sent);
        if (!added)
            api::failureToast(added.error(),
                              api::FailureToast::followedBy(repair_failures::deviceAdded));
        kept = bool(added);
    }
    if (!self || !kept)
        co_return false;
    snackbarV2(AlertType::success, isEdit() ? u"Successfully Updated"_s : u"Successfully added"_s);
    resetData();
    co_return true;
}

CustomDialogue *AddDevicesController::addDevice(QWidget *context)
{
    QPointer self(this);
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? std::max(360, window->width() / 2) : 600;
    CustomDialogue *dialog = DialogFrame::show(
        u"Add New Device"_s, new FormView(m_form),
        [self]() -> QCoro::Task<bool> {
            if (!self)
                co_return false;
            co_return co_await self->deviceAddHandler();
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
