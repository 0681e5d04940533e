#pragma once

#include "app/utils/pdf/pdf_text.h"

namespace grid_export {

// A number or a date on one line: a line break inside "1234567890723" would print two numbers.
// When it is wider than its cell, it is printed smaller until it fits.
pdf::ElementPtr unbrokenValue(QString content, pdf::TextStyle style);

// Whether a cell's text reads as an amount, a quantity or a date ("-1,250.50", "12-04-2026"):
// digits with separators only, which must not be broken between lines.
bool looksNumeric(const QString &text);

} // namespace grid_export
