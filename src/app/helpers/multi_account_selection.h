#pragma once

#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/multi_select_item.h"

#include <QVariant>

#include <functional>

// The filter dialogs of the reports and lists in which the user ticks several accounts,
// categories or voucher series. The rows edit a draft of the caller's selection (an item's `key`
// the name, its `value` the record's `_id`); "Submit" applies it, "Cancel" and any other close
// leave the selection as it was. The callback runs when the dialog has closed, however it closed,
// with the close value (always none), so that the caller can reload with its selection.
namespace multi_selection {

using Callback = std::function<void(const QVariant &value)>;

// One element offered: its name (empty when it has none) and its id.
struct Element
{
    QString name;
    std::optional<QString> id;
};

enum class Kind { accounts, categories, voucherSeries };

// The general form: rows for `elements`, fixed when the dialog opens. Returns the dialog's view.
QWidget *showSelection(RxList<MultiSelectItem> *selection, QList<Element> elements,
                       Callback callback, Kind kind, QWidget *context = nullptr);

// True when `selection` holds an item standing for `id`.
bool isSelected(const QList<MultiSelectItem> &selection, const std::optional<QString> &id);
// Removes every item of `id` when one is there, else appends one for the element.
void toggle(QList<MultiSelectItem> &selection, const Element &element);

} // namespace multi_selection

void showMultiAccountFilter(RxList<MultiSelectItem> *selection, multi_selection::Callback callback,
                            const RxList<AccountModel> &accounts, QWidget *context = nullptr);
// The categories of the registered inventory controller, read at the time of the call.
void showMultiCategoryFilter(RxList<MultiSelectItem> *selection, multi_selection::Callback callback,
                             QWidget *context = nullptr);
