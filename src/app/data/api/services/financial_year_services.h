#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/financial_year_model.h"

#include <QByteArray>
#include <QList>

#include <QCoroTask>
#include <boost/json/object.hpp>

// The business's financial years. A failure is returned untold: the screen that asked says it.
class FinancialYearServices
{
public:
    // Every year in the server's order.
    static QCoro::Task<api::Result<QList<FinancialYearModel>>> getFinantialYears();
    // Makes another year the business's current one on the server: the reply object when it
    // says "success": true; a refusal ("success" not true) is an error of kind `refused`.
    static QCoro::Task<api::Result<boost::json::object>> switchFinantialYear(QByteArray body);
};
