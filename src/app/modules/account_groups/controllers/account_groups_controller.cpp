#include "app/modules/account_groups/controllers/account_groups_controller.h"

#include "app/data/api/services/master_services.h"

AccountGroupsController::AccountGroupsController(QObject *parent)
    : QObject(parent)
    , accountGroups([] { return MasterServices::getAccountGroups(); })
{
    getAccountGroups();
}
