#pragma once

// What the point of sale and the sales return announce on the event hub (app/core/event_hub.h)
// about the sales they save, so that the lists of other areas (the sales list, the drafts list)
// follow without naming them. A list applies a sale or draft event with sale_lists::apply.

#include "app/data/api/paged_list.h"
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

// A sale or return the server deleted, by its id: the lists that hold it drop it.
struct SaleDeletedEvent
{
    QString id;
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

// A new sale goes first on the page shown; an edited one takes its earlier copy's place (a page
// that does not hold it is left as it was). The counters wait for the next load, as the server
// has not counted again.
void apply(api::PagedList<SaleModel> &sales, const SaleSavedEvent &event);
// The new draft goes first and the one it replaced leaves the page.
void apply(api::PagedList<SaleModel> &drafts, const DraftSavedEvent &event);
// The deleted sale leaves the page.
void apply(api::PagedList<SaleModel> &sales, const SaleDeletedEvent &event);
// A list of returns asks the server again: a new return's number and id are the server's, and
// an edited one may have moved between pages.
void apply(api::PagedList<SaleModel> &returns, const SaleReturnSavedEvent &event);
// A return of a sale on a page of sales: the sale's card shows "RETURN" at once. A new return adds
// what it returns to the sale's returned amount; an edited one, whose earlier amount the page
// does not know, has the page read again. A page without that sale is not touched.
void applyReturn(api::PagedList<SaleModel> &sales, const SaleReturnSavedEvent &event);
// A new sale billed from a draft (its "draftId") finishes that draft: it leaves the drafts' page.
void dropFinishedDraft(api::PagedList<SaleModel> &drafts, const SaleSavedEvent &event);

} // namespace sale_lists
