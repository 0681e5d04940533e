#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/tax_scheme_model.h"

#include <QList>

#include <QCoroTask>

#include <optional>

// The tax schemes of a country (the session business's, as its caller reads it).
class TaxServices
{
public:
    static QCoro::Task<api::Result<QList<TaxSchemeModel>>> getTaxSchemes(QString country);
};
