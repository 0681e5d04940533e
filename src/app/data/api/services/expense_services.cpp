#include "app/data/api/services/expense_services.h"

#include "app/data/api/base_api.h"

#include <boost/json/object.hpp>

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<bool>> ExpenseService::createExpenseCategory(QByteArray category)
{
    return api::call<bool>(u"POST"_s, u"expenseCategory"_s, std::move(category),
                           [](const boost::json::object &) { return true; });
}
