#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/purchase_model.h"
#include "app/widgets/picker/search_picker.h"

// A purchase voucher of the selected location, searched on the server by the text as typed and
// narrowed by the caller's filter (the landed-cost voucher passes the supplier and the type).
// The vouchers found last stay on offer while the next search runs.
class PurchaseDropDownSearch : public SearchPicker<PurchaseModel>
{
public:
    explicit PurchaseDropDownSearch(api::Query filter, PickerOptions options = {},
                                    QWidget *parent = nullptr);
};
