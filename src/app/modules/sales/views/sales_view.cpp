#include "app/modules/sales/views/sales_view.h"

#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/sales_constants.h"
#include "app/modules/sales/widgets/sale_cards.h"
#include "app/widgets/card_list.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/picker/picker_field.h"

using namespace Qt::StringLiterals;

SalesView::SalesView(QWidget *parent)
    : ScreenBase(sales::listTitle.toString(), parent)
{
    auto *c = controller<SalesController>();
    bindPicker<CustomerDropDownSearch>(c->customerController,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    m_cards = bindCards(
        this, &c->sales,
        CardMakers<SaleModel>{
            .large = [c](const SaleModel &sale, qsizetype) { return new SaleCardLarge(sale, c); },
            .small = [c](const SaleModel &sale, qsizetype) { return new SaleCardMobile(sale, c); },
            .refill = [](QWidget *card, const SaleModel &sale,
                         qsizetype) { return sale_cards::refillCard(card, sale); }},
        {.filter = &c->filter, .refresh = [c] { c->getSales(); }});
}
