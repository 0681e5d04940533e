#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/tax_scheme_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// The tax schemes of a country (the session business's, as its caller reads it). A failure is
// returned untold: the form that asked tells it, followed by tax_failures::schemes.
namespace tax_failures {
inline const QString schemes = QStringLiteral("Tax Schemes Fetching Failed");
} // namespace tax_failures

class TaxServices
{
public:
    static QCoro::Task<api::Result<QList<TaxSchemeModel>>> getTaxSchemes(QString country);
};
