#pragma once

#include "app/helpers/multi_account_selection.h"

// The voucher series of the registered voucher-series controller, read at the time of the call,
// in the multi-selection filter dialog.
void showVoucherSeriesSelectDropdown(RxList<MultiSelectItem> *selection,
                                     multi_selection::Callback callback,
                                     QWidget *context = nullptr);
