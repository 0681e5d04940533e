#pragma once

#include "app/data/api/paged_list.h"
#include "app/helpers/account_group_source.h"

#include <QObject>

// The account groups of the business ("accounts/group"), asked for when the session makes the
// controller. Only the latest load counts; a failed one keeps the groups (the list tells it).
class AccountGroupsController
    : public QObject
    , public AccountGroupListSource
{
    Q_OBJECT
public:
    explicit AccountGroupsController(QObject *parent = nullptr);

    api::RecordList<AccountGroupModel> accountGroups;
    const api::RecordList<AccountGroupModel> &accountGroupList() const override
    {
        return accountGroups;
    }

    void getAccountGroups() { accountGroups.reload(); }
};
