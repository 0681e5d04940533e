#pragma once

#include <functional>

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
    // The filter read at each search, for one that follows another choice on the screen (the
    // supplier chosen beside the picker).
    static PurchaseDropDownSearch *following(std::function<api::Query()> filter,
                                             PickerOptions options = {});

private:
    PurchaseDropDownSearch(PickerMember<PurchaseModel> member, PickerOptions options,
                           QWidget *parent);
};
