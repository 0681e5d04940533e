#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/user_role_model.h"

#include <QObject>

// The roles of the business, in server order, as the roles page and the user dialog's role
// picker show them. Loads them when made.
class UserRolesController : public QObject
{
    Q_OBJECT
public:
    explicit UserRolesController(QObject *parent = nullptr);

    api::RecordList<UserRoleModel> rolesList;

    void getData();
};
