#include "app/helpers/sale_events.h"

#include <algorithm>

void sale_lists::apply(api::PagedList<SaleModel> &sales, const SaleSavedEvent &event)
{
    if (!event.edited) {
        sales.update([&](QList<SaleModel> &list) { list.prepend(event.sale); });
        return;
    }
    // A list that does not hold the sale is not touched, so it announces no change.
    const QList<SaleModel> &list = sales.get();
    const auto same = std::find_if(list.cbegin(), list.cend(), [&](const SaleModel &entry) {
        return entry.id && entry.id == event.sale.id;
    });
    if (same == list.cend())
        return;
    const qsizetype at = same - list.cbegin();
    sales.update([&](QList<SaleModel> &records) { records[at] = event.sale; });
}

void sale_lists::apply(api::PagedList<SaleModel> &drafts, const DraftSavedEvent &event)
{
    drafts.update([&](QList<SaleModel> &list) {
        if (!event.replacedDraftId.isEmpty()) {
            list.removeIf(
                [&](const SaleModel &entry) { return entry.id == event.replacedDraftId; });
        }
        list.prepend(event.draft);
    });
}

void sale_lists::apply(api::PagedList<SaleModel> &sales, const SaleDeletedEvent &event)
{
    const auto held = [&event](const SaleModel &entry) { return entry.id == event.id; };
    if (std::none_of(sales.get().cbegin(), sales.get().cend(), held))
        return;
    sales.update([&held](QList<SaleModel> &list) { list.removeIf(held); });
}

void sale_lists::apply(api::PagedList<SaleModel> &returns, const SaleReturnSavedEvent &)
{
    returns.reload();
}

void sale_lists::applyReturn(api::PagedList<SaleModel> &sales, const SaleReturnSavedEvent &event)
{
    const std::optional<QString> returned =
        event.saleReturn.ogSaleId ? event.saleReturn.ogSaleId->id : std::nullopt;
    if (!returned || returned->isEmpty())
        return;
    const QList<SaleModel> &list = sales.get();
    const auto held = std::find_if(list.cbegin(), list.cend(),
                                   [&](const SaleModel &entry) { return entry.id == returned; });
    if (held == list.cend())
        return;
    if (event.edited) {
        sales.reload();
        return;
    }
    const qsizetype at = held - list.cbegin();
    sales.update([&](QList<SaleModel> &records) {
        records[at].saleReturnTotal =
            records[at].saleReturnTotal.value_or(0) + event.saleReturn.finalTotal;
    });
}

void sale_lists::dropFinishedDraft(api::PagedList<SaleModel> &drafts, const SaleSavedEvent &event)
{
    const QString draftId = event.sale.draftId.value_or(QString());
    if (event.edited || draftId.isEmpty())
        return;
    apply(drafts, SaleDeletedEvent{draftId});
}
