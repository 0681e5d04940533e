#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

// Currencies, users and user roles. Bodies are JSON text. A failure is returned untold: the
// list or the handler over the call tells it once. A write gives the reply object once the
// server granted it ("success": true); anything else is a refusal (ErrorKind::refused).
class AdminServices
{
public:
    static QCoro::Task<api::Result<QList<CurrencyModel>>> getAllCurrencies();
    static QCoro::Task<api::Result<QList<UserRoleModel>>> getAllUserRoles();
    static QCoro::Task<api::Result<QList<UserModel>>> getAllUsers();
    static QCoro::Task<api::Result<boost::json::object>> createUserRole(QByteArray body);
    static QCoro::Task<api::Result<boost::json::object>> updateUserRole(QByteArray body);
    static QCoro::Task<api::Result<boost::json::object>> deleteUserRole(QString id);
    static QCoro::Task<api::Result<boost::json::object>> postUser(QByteArray body);
    static QCoro::Task<api::Result<boost::json::object>> updateUser(QByteArray body);
};
