#include "app/modules/draft_sales/views/draft_sales_view.h"

#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/draft_sales/draft_sales_constants.h"
#include "app/modules/draft_sales/widgets/draft_cards.h"
#include "app/widgets/card_list.h"

DraftSalesView::DraftSalesView(QWidget *parent)
    : ScreenBase(draft_sales::listTitle.toString(), parent)
{
    auto *c = controller<DraftSalesController>();
    m_cards = bindCards(
        this, &c->drafts,
        CardMakers<SaleModel>{
            [c](const SaleModel &draft, qsizetype) { return new DraftCardLarge(draft, c); },
            [c](const SaleModel &draft, qsizetype) { return new DraftCardMobile(draft, c); }},
        {.filter = &c->filter, .refresh = [c] { c->getDrfts(); }, .largeColumns = 2});
}
