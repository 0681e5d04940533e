#include "app/modules/user_roles/controllers/user_roles_controller.h"

#include "app/data/api/services/admin_services.h"

UserRolesController::UserRolesController(QObject *parent)
    : QObject(parent)
    , rolesList(&AdminServices::getAllUserRoles)
{
    getData();
}

void UserRolesController::getData()
{
    rolesList.reload();
}
