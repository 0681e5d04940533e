#pragma once

#include "app/data/models/sale_model.h"

#include <QString>

#include <optional>

// The template helpers the print engines share. A namespace rather than a class, so that each
// engine adds its own helpers in a file of its own.
namespace TemplateHelper {

// The heading of a sale's printed document: "Tax Invoice (B2B)" when the sale carries tax data
// (the customer treatment in the brackets, empty when it has none), "Invoice" otherwise; a
// return is a "Revised" one. An unset flag is not a return.
QString getInvoiceTitle(std::optional<bool> isSaleReturn,
                        const std::optional<sale_model::TaxData> &taxData);

} // namespace TemplateHelper
