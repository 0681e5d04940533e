#pragma once

#include "app/core/provided.h"
#include "app/data/models/account_group_model.h"

#include <QList>

// The business's account groups as the signed-in session holds them, which the voucher lists'
// and the reports' filter panels offer under "Group". Whoever keeps the groups provides it
// (provided::provide<AccountGroupSource>); nothing provided, or account groups switched off in
// the business's settings, offers no group.
class AccountGroupSource
{
public:
    virtual ~AccountGroupSource() = default;
    virtual QList<AccountGroupModel> accountGroups() const = 0;
};
