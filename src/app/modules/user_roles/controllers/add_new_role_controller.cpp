#include "app/modules/user_roles/controllers/add_new_role_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A role write the server refused ("success": false) keeps the editor without a word, as it
// always has; a failed call is told in the standard text, then `own`.
void tellRoleFailure(const api::Error &error, const QString &own)
{
    if (error.kind != api::ErrorKind::refused)
        api::failureToast(error, api::FailureToast::followedBy(own));
}

// The delete as the guard's call: a refusal answers false (silent, the question stays), a failed
// call is its error.
QCoro::Task<api::Result<bool>> removeRole(QString id)
{
    const api::Result<boost::json::object> reply = co_await AdminServices::deleteUserRole(id);
    if (reply)
        co_return true;
    if (reply.error().kind == api::ErrorKind::refused)
        co_return false;
    co_return reply.error();
}

MultiSelectItem itemOf(const QString &id)
{
    return MultiSelectItem{id, boost::json::value(codec::toJsonString(id))};
}

QList<QString> valuesOf(const QList<MultiSelectItem> &items)
{
    QList<QString> values;
    for (const MultiSelectItem &item : items)
        values.append(item.value.is_string() ? codec::toQString(item.value.get_string())
                                             : QString());
    return values;
}

} // namespace

AddNewRoleController::AddNewRoleController(QObject *parent)
    : AddNewRoleController(PageStack::arguments(routes::addNewRole), parent)
{}

AddNewRoleController::AddNewRoleController(const std::optional<route_args::AddNewRole> &arguments,
                                           QObject *parent)
    : QObject(parent)
    , allPermissionGroups(groupedCatalogue())
    , shownPermissionGroups(allPermissionGroups)
{
    if (arguments) {
        isEditMode = arguments->isEditMode;
        m_callBack = arguments->callBack;
        if (arguments->isEditMode && arguments->role) {
            const UserRoleModel &role = *arguments->role;
            editedRole = role;
            nameController.load(role.name.value_or(QString()));
            descriptionController.load(role.description.value_or(QString()));
            // Only the ids are known here: the dialogs tick by id.
            for (const QString &id : role.inventoryAccessLocations)
                selectedLocations.append(itemOf(id));
            for (const QString &id : role.voucherSeries)
                selectedVoucherSeries.append(itemOf(id));
        }
    }
    connect(&searchQuery, &FieldBase::valueChanged, this, &AddNewRoleController::searchHandler);
}

AddNewRoleController::~AddNewRoleController()
{
    if (m_callBack)
        m_callBack();
}

AddNewRoleController::Groups AddNewRoleController::groupedCatalogue()
{
    Groups groups;
    for (const UserRoleItemModel &item : permissionsList()) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&item](const auto &group) { return group.first == item.group; });
        if (it == groups.end())
            it = groups.insert(groups.end(), {item.group, {}});
        it->second.append(item);
    }
    return groups;
}

AddNewRoleController::Groups AddNewRoleController::search(const Groups &groups,
                                                          const QString &query)
{
    if (query.isEmpty())
        return groups;
    Groups shown;
    for (const auto &[group, items] : groups) {
        QList<UserRoleItemModel> kept;
        for (const UserRoleItemModel &item : items) {
            if (item.name.contains(query, Qt::CaseInsensitive) ||
                item.description.contains(query, Qt::CaseInsensitive))
                kept.append(item);
        }
        if (!kept.isEmpty())
            shown.append({group, kept});
    }
    return shown;
}

void AddNewRoleController::searchHandler()
{
    shownPermissionGroups = search(allPermissionGroups, searchQuery());
}

void AddNewRoleController::handleOnTap(const QString &name)
{
    if (name.isEmpty())
        return;
    editedRole.update([&name](UserRoleModel &role) {
        if (!role.permissions.removeAll(name))
            role.permissions.append(name);
    });
}

bool AddNewRoleController::isGranted(const QString &name) const
{
    return editedRole().permissions.contains(name);
}

QString AddNewRoleController::title() const
{
    return (isEditMode() ? u"Edit"_s : u"Add"_s) + u" New Role"_s;
}

QByteArray AddNewRoleController::roleBody() const
{
    UserRoleModel role = editedRole();
    role.name = nameController();
    role.description = descriptionController();
    // What is ticked now, also nothing: unticking every location takes them all away.
    role.inventoryAccessLocations = valuesOf(selectedLocations.get());
    role.voucherSeries = valuesOf(selectedVoucherSeries.get());
    return codec::encodeBytes(codec::write(role));
}

QCoro::Task<bool> AddNewRoleController::saveHandler()
{
    if (nameController().isEmpty()) {
        snackbarV2(AlertType::error, u"Please add a Name first"_s);
        co_return false;
    }
    QPointer self(this);
    BusyGuard busy(isSaving);
    const bool editing = isEditMode();
    const QByteArray body = roleBody();
    QCoro::Task<api::Result<boost::json::object>> sending =
        editing ? AdminServices::updateUserRole(body) : AdminServices::createUserRole(body);
    const api::Result<boost::json::object> saved = co_await std::move(sending);
    if (!saved)
        tellRoleFailure(saved.error(),
                        editing ? u"User Role Update Failed"_s : u"User Role Creation Failed"_s);
    if (!self || !saved)
        co_return false;
    busy.release();
    PageStack::back();
    snackbarV2(AlertType::success,
               editing ? u"User Role Has Been Updated"_s : u"User Role Has Been Added"_s);
    co_return true;
}

QCoro::Task<bool> AddNewRoleController::deleteHandler()
{
    const QString id = editedRole().id.value_or(QString());
    const auto remove = [id] { return removeRole(id); };
    QPointer self(this);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure?"_s, .questionStays = true}, remove,
                      u"User Role Has Been Deleted"_s);
    const bool removed = bool(co_await std::move(removing));
    if (self && removed)
        PageStack::back();
    co_return removed;
}

QCoro::Task<> AddNewRoleController::saveAction()
{
    co_await saveHandler();
}

QCoro::Task<> AddNewRoleController::deleteAction()
{
    co_await deleteHandler();
}
