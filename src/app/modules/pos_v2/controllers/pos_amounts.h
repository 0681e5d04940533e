#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The bill's amounts are texts in the cart's inputs. They are written with formatting::amount
// (rounded on their decimal digits, not on the binary value) and summed in whole units of their
// last decimal, so that a long bill adds up to what the lines show: 200 lines of "0.10" give
// exactly 20.00.
namespace pos_amounts {

// The number of an input's text: the empty text (after trimming) is 0; nothing for a text that
// is not a number.
std::optional<double> read(const QString &text);

// The sum of the texts' numbers, added digit by digit; a text that is not a number counts 0.
double sum(const QStringList &texts);

} // namespace pos_amounts
