#include "app/modules/sale_returns/views/sale_returns_view.h"

#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/modules/sale_returns/sale_returns_constants.h"
#include "app/modules/sale_returns/widgets/return_cards.h"
#include "app/widgets/card_list.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/picker/picker_field.h"

using namespace Qt::StringLiterals;

SaleReturnsView::SaleReturnsView(QWidget *parent)
    : ScreenBase(sale_returns::listTitle.toString(), parent)
{
    auto *c = controller<SaleReturnsController>();
    bindPicker<CustomerDropDownSearch>(c->customerController,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    m_cards = bindCards(
        this, &c->sales,
        CardMakers<SaleModel>{
            [c](const SaleModel &sale, qsizetype) { return new ReturnCardLarge(sale, c); },
            [c](const SaleModel &sale, qsizetype) { return new ReturnCardMobile(sale, c); }},
        {.filter = &c->filter, .refresh = [c] { c->getSales(); }, .largeColumns = 2});
    addAction(sale_returns::addNew.toString(), u"plus"_s, [c] { c->addNewHandler(); },
              {.onSmall = false});
}
