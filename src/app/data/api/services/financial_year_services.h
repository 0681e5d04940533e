#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/financial_year_model.h"

#include <QByteArray>
#include <QList>

#include <QCoroTask>

#include <optional>

// The business's financial years.
class FinancialYearServices
{
public:
    // Every year in the server's order, or nothing ("Financial Year Fetching Failed" shown).
    static QCoro::Task<api::Result<QList<FinancialYearModel>>> getFinantialYears();
    // Makes another year the business's current one on the server; true when it says so.
    static QCoro::Task<bool> switchFinantialYear(QByteArray body);
};
