#pragma once

#include "app/core/rx.h"
#include "app/data/models/transaction_model.h"

#include <QCoroTask>

class QWidget;

// The split of one amount over the business's projects, which the accounts area offers to the
// documents of other areas (an expense purchase splits its whole amount when it is saved). The
// split edits the document's own lines, so what was added or removed stays with the document
// even when the user cancels.
class ProjectSplit
{
public:
    virtual ~ProjectSplit() = default;
    // Opens the split of `amount` over `lines` above `context`'s window (a sheet on a small
    // window, a dialog on a larger one) and waits until it closes: true when it was saved, which
    // it is only once the lines add up to exactly `amount`.
    virtual QCoro::Task<bool> split(RxList<transaction_model::ProjectLine> &lines, double amount,
                                    QWidget *context) const = 0;
};
