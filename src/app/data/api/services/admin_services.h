#pragma once

#include "app/data/models/currency_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// Currencies, users and user roles. Bodies are JSON text.
class AdminServices
{
public:
    static QCoro::Task<std::optional<QList<CurrencyModel>>> getAllCurrencies();
    static QCoro::Task<std::optional<QList<UserRoleModel>>> getAllUserRoles();
    static QCoro::Task<std::optional<QList<UserModel>>> getAllUsers();
    static QCoro::Task<bool> createUserRole(QByteArray body);
    static QCoro::Task<bool> updateUserRole(QByteArray body);
    static QCoro::Task<bool> deleteUserRole(QString id);
    static QCoro::Task<bool> postUser(QByteArray body);
    static QCoro::Task<bool> updateUser(QByteArray body);
};
