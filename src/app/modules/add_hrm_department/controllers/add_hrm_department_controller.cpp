#include "app/modules/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/hrm_services.h"
#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"

#include <boost/json.hpp>

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

boost::json::string_view utf8(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

AddHrmDepartmentController::AddHrmDepartmentController(QObject *parent)
    : AddHrmDepartmentController(PageStack::arguments(routes::addHrmDepartment), parent)
{}

AddHrmDepartmentController::AddHrmDepartmentController(
    const std::optional<route_args::AddHrmDepartment> &arguments, QObject *parent)
    : QObject(parent)
{
    onInit(arguments);
}

void AddHrmDepartmentController::onInit(
    const std::optional<route_args::AddHrmDepartment> &arguments)
{
    if (!arguments)
        return;
    isEdit = true;
    const HrmDepartmentModel &record = arguments->department;
    department = record;
    name.load(record.name.value_or(QString()));
    description.load(record.description.value_or(QString()));
    selectedIcon = getIconIndex(record.icon.value_or(QString()));
}

int AddHrmDepartmentController::getIconIndex(const QString &key)
{
    const qsizetype at = HrmDepartmentsController::iconKeys().indexOf(key);
    return at < 0 ? 0 : int(at);
}

QByteArray AddHrmDepartmentController::body() const
{
    const QStringList &keys = HrmDepartmentsController::iconKeys();
    const int icon = std::clamp(selectedIcon(), 0, int(keys.size() - 1));
    const QByteArray n = name().toUtf8();
    const QByteArray d = description().toUtf8();
    const QByteArray i = keys.at(icon).toUtf8();
    boost::json::object object;
    object["name"] = utf8(n);
    object["description"] = utf8(d);
    object["icon"] = utf8(i);
    return QByteArray::fromStdString(boost::json::serialize(object));
}

QCoro::Task<bool> AddHrmDepartmentController::save()
{
    if (isLoading())
        co_return false;
    if (name().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Department Name"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray sent = body();
    const bool editing = isEdit();
    api::Result<bool> saved;
    {
        BusyCount::Hold busy(isLoading);
        // Two awaits kept out of one ?: : GCC 12 destroys such a result twice.
        if (editing)
            saved =
                co_await HrmServices::updateDepartrment(sent, department().id.value_or(QString()));
        else
            saved = co_await HrmServices::createDepartrment(sent);
        if (!saved) {
            api::failureToast(saved.error(), api::FailureToast::followedBy(
                                                 editing ? hrm_failures::departmentUpdated
                                                         : hrm_failures::departmentCreated));
        }
        if (!self)
            co_return false;
    }
    if (!saved || !*saved)
        co_return false;
    snackbarV2(AlertType::success, editing ? u"Department Updated Successfully"_s
                                           : u"Department Created Successfully"_s);
    PageStack::back();
    co_return true;
}

QCoro::Task<> AddHrmDepartmentController::saveHandler()
{
    co_await save();
}
