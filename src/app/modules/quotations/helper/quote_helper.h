#pragma once

#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"

// A quotation has no print path of its own: it prints, saves as a PDF and goes out by WhatsApp
// as a sale document of type "Quotation", never paid, so the sale's templates and sharing serve
// it. The quotation itself is left as it was: a line typed by name only gets a product of that
// name (sku "-", unit "Nos") in the sale, not in the quotation the list shows.
SaleModel getSaleModelFromQuote(const QuotationModel &quotation);
