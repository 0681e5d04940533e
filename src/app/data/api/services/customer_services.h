#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/account_model.h"

#include <QByteArray>

#include <QCoroTask>

#include <optional>

// Changes to a customer's record.
class CustomerServices
{
public:
    // The updated customer, or the failure, untold: the screen over the call tells it.
    static QCoro::Task<api::Result<AccountModel>> patchCustomer(QByteArray body);
};
