#pragma once

#include <span>
#include <utility>

// Totals of printed documents, summed as the numbers are written rather than in a running
// double: each term is taken at its shortest decimal text (0.1 is one tenth, not
// 0.1000000000000000055...), the sum is exact, and only the result becomes the nearest double.
// So quantities 0.3 and 0.145 total 0.445, "0.45" in two decimals, where a running double gives
// 0.44499999999999995 and "0.44".
namespace decimal_sum {

double sum(std::span<const double> terms);
// Σ a × b, each product exact: line discount per unit times quantity.
double sumOfProducts(std::span<const std::pair<double, double>> terms);

// `value` to `decimals` places, a half away from zero, for figures that are compared rather than
// shown (splits against their line, charges against their spread): 0.1 + 0.2 and 0.3 are the
// same at four places. A figure shown or printed is written by formatting:: instead.
double rounded(double value, int decimals);

} // namespace decimal_sum
