#pragma once

// What the version-1 value tables add to the shared value rules: money, sums over a document's
// lines, the location block of the selected location. Internal to the template engine.

#include "app/helpers/template_values/template_value_context.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace template_values {

// "1,234.50".
QString money(double value);

// Σ term(x) over the list, summed as written (decimal_sum).
template<typename List, typename Term>
double sumOf(const List &list, Term term)
{
    std::vector<double> terms;
    terms.reserve(std::size_t(list.size()));
    for (const auto &x : list)
        terms.push_back(double(term(x)));
    return decimal_sum::sum(terms);
}

// Σ a(x) × b(x), each product exact.
template<typename List, typename A, typename B>
double sumOfProducts(const List &list, A a, B b)
{
    std::vector<std::pair<double, double>> terms;
    terms.reserve(std::size_t(list.size()));
    for (const auto &x : list)
        terms.emplace_back(double(a(x)), double(b(x)));
    return decimal_sum::sumOfProducts(terms);
}

// The nine placeholders of the location block, by key ("$buildingNo", ..., "$phoneNumber"),
// from the selected location and the business: version-1 documents print where they are printed.
QString locationBlockValue(const TemplateValueContext &context, QStringView key);

} // namespace template_values
