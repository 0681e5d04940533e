#include "app/helpers/account_group_source.h"

#include "app/core/provided.h"

QList<AccountGroupModel> accountGroupsOnHand()
{
    const AccountGroupListSource *source = provided::find<AccountGroupListSource>();
    return source ? source->accountGroupList().get() : QList<AccountGroupModel>();
}
