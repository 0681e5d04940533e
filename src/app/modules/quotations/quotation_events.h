#pragma once

#include "app/data/models/quotation_model.h"

// A quotation the server stored, as it sent it back: new, or an edit of the quotation with the
// same id. The quotations list puts a new one first and an edited one in its earlier copy's
// place, so the entry need not know whether the list is open.
struct QuotationSavedEvent
{
    QuotationModel quotation;
    bool edited = false;
};
