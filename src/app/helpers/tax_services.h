#pragma once

#include "app/data/models/tax_scheme_model.h"

#include <QList>

#include <QCoroTask>

#include <optional>

// The tax schemes of the session business's country.
class TaxServices
{
public:
    static QCoro::Task<std::optional<QList<TaxSchemeModel>>> getTaxSchemes();
};
