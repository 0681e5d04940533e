#pragma once

#include "app/widgets/picker/search_picker.h"

#include <QString>

// A journal line's side: "Debit" or "Credit", both offered whatever is typed; the choice is the
// side as the line keeps it ("journalDebit", "journalCredit").
SearchPicker<QString> *voucherSidePicker(PickerOptions options = {.borderEnabled = false});
