#include "app/helpers/template_values/value_rules.h"

#include "app/utils/formatting.h"

QString template_values::digits(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QString();
}

QString template_values::amount(double value)
{
    return formatting::twoDecimals(value);
}

QString template_values::amount(const std::optional<double> &value, const QString &fallback)
{
    return value ? formatting::twoDecimals(*value) : fallback;
}
