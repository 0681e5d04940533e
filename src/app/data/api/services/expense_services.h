#pragma once

#include "app/data/api/api_result.h"

#include <QByteArray>

#include <QCoroTask>

// The expense categories the category form keeps on the server.
class ExpenseService
{
public:
    // POST "expenseCategory" with the category's JSON text; true once the server took it.
    static QCoro::Task<api::Result<bool>> createExpenseCategory(QByteArray category);
};
