#include "app/modules/user_roles/controllers/user_roles_controller.h"

#include "app/data/api/services/admin_services.h"

UserRolesController::UserRolesController(QObject *parent)
    : QObject(parent)
    // The service shows the failure itself.
    , rolesList(&AdminServices::getAllUserRoles, api::FailureToast::off())
{
    getData();
}

void UserRolesController::getData()
{
    rolesList.reload();
}
