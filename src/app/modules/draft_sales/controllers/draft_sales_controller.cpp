#include "app/modules/draft_sales/controllers/draft_sales_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/sale_events.h"
#include "app/modules/sales/sales_constants.h"

using namespace Qt::StringLiterals;

DraftSalesController::DraftSalesController()
    : searchController(u"Search"_s, rule::hint(u"Search"_s))
    , drafts([](api::Query query) { return PosServices::getSalesDraft(query); },
             {.fixed = {{u"type"_s, u"Sales"_s}}})
    , filter(drafts, {{searchController, u"search"_s}}, {.samePage = true})
{
    // A page move lists every draft: the search applies to the page it was made on only.
    drafts.setParamsOnMove([] { return api::Query{}; });
    EventHub::subscribe<DraftSavedEvent>(
        this, [this](const DraftSavedEvent &event) { sale_lists::apply(drafts, event); });
    EventHub::subscribe<SaleSavedEvent>(this, [this](const SaleSavedEvent &event) {
        sale_lists::dropFinishedDraft(drafts, event);
    });
    EventHub::subscribe<SaleDeletedEvent>(
        this, [this](const SaleDeletedEvent &event) { sale_lists::apply(drafts, event); });
}

void DraftSalesController::getDrfts()
{
    drafts.setParams({}, true);
}

QCoro::Task<> DraftSalesController::deleteSaleHandler(SaleModel draft)
{
    const QString id = draft.id.value_or(QString());
    // The service counts only "success": true as deleted, so a refused delete keeps the card.
    const auto call = [id] { return PosServices::deleteSaleDraft(id); };
    return m_deletion.remove(id, {.mpin = true, .confirm = sales::removeQuestion.toString()}, call);
}
