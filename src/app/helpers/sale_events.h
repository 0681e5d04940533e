#pragma once

// What the point of sale and the sales return announce on the event hub (app/core/event_hub.h)
// about the sales they save, so that the lists of other areas (the sales list, the drafts list)
// follow without naming them. A list applies a sale or draft event with sale_lists::apply.

#include "app/core/rx.h"
#include "app/data/models/sale_model.h"

#include <QString>

// A sale saved as the server stored it: new, or an edit of a sale with the same id.
struct SaleSavedEvent
{
    SaleModel sale;
    bool edited = false;
};

// A draft saved as the server stored it; `replacedDraftId` names the draft it replaced, which the
// server has deleted (empty when there was none, or its deletion failed and it is still there).
struct DraftSavedEvent
{
    SaleModel draft;
    QString replacedDraftId;
};

// A sales return the server took, as it was sent: new (the server gave it its id and number, so
// a list that shows returns loads again), or an edit of the return with the same id. The sale it
// returns (`ogSaleId`) has a larger returned total from now on.
struct SaleReturnSavedEvent
{
    SaleModel saleReturn;
    bool edited = false;
};

namespace sale_lists {

// A new sale goes first; an edited one takes its earlier copy's place (a list that does not hold
// it is left as it was).
void apply(RxList<SaleModel> &sales, const SaleSavedEvent &event);
// The new draft goes first and the one it replaced leaves the list.
void apply(RxList<SaleModel> &drafts, const DraftSavedEvent &event);

} // namespace sale_lists
