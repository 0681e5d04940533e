#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/financial_year_model.h"

#include <QByteArray>
#include <QList>

#include <QCoroTask>
#include <boost/json/object.hpp>

// The business's financial years.
class FinancialYearServices
{
public:
    // Every year in the server's order, or nothing ("Financial Year Fetching Failed" shown).
    static QCoro::Task<api::Result<QList<FinancialYearModel>>> getFinantialYears();
    // Makes another year the business's current one on the server: the reply object when it
    // says "success": true. A failed call is shown, then "Financial Year Switch Failed"; a
    // refusal is the result's error alone.
    static QCoro::Task<api::Result<boost::json::object>> switchFinantialYear(QByteArray body);
};
