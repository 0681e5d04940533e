#pragma once

// What the batch-wise entries of the purchase and of the purchase return (each a sheet on large
// windows and a page on small ones) do alike when they close: their Cancel and Save, the title
// bar's back and the keys that stand for them, and the wait of their opener.

#include "app/data/models/product_variation_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class ScreenBase;
class QWidget;

namespace batch_entry {

// The batches a saved entry hands over; none when the user left it.
using Result = std::optional<QList<ProductVariationModel>>;

struct Actions
{
    // The entered batches, or the refusal naming the row and field at fault.
    std::function<std::pair<Result, QString>()> save;
    // Forgets the entered rows (the opener's line keeps what it had).
    std::function<void()> reset;
};

// The Cancel and Save buttons of `view` (named `<prefix>Cancel` and `<prefix>Save`): Save hands
// the batches to `result` and closes, or tells the refusal and keeps every row as typed; Cancel
// and the title bar's back leave without saving. With `keys`, Esc cancels and Alt+Enter saves.
std::pair<QWidget *, QWidget *> buttons(ScreenBase *view, Actions actions,
                                        std::shared_ptr<Result> result, const QString &prefix,
                                        bool keys);
void save(ScreenBase *view, const Actions &actions, Result &result);
void cancel(ScreenBase *view, const Actions &actions);

// Shows `view` over `context`'s window, closed only by its own actions, and waits for `result`.
QCoro::Task<Result> open(ScreenBase *view, std::shared_ptr<Result> result, QWidget *context);

} // namespace batch_entry
