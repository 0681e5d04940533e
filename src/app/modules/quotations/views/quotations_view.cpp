#include "app/modules/quotations/views/quotations_view.h"

#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/quotations_constants.h"
#include "app/modules/quotations/widgets/quotation_cards.h"
#include "app/widgets/card_list.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/picker/picker_field.h"

using namespace Qt::StringLiterals;

QuotationsView::QuotationsView(QWidget *parent)
    : ScreenBase(quotations::listTitle.toString(), parent)
{
    auto *c = controller<QuotationsController>();
    bindPicker<CustomerDropDownSearch>(c->customerController,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    m_cards =
        bindCards(this, &c->quotations,
                  CardMakers<QuotationModel>{[c](const QuotationModel &quotation, qsizetype) {
                                                 return new QuotationCardLarge(quotation, c);
                                             },
                                             [c](const QuotationModel &quotation, qsizetype) {
                                                 return new QuotationCardMobile(quotation, c);
                                             }},
                  {.filter = &c->filter, .refresh = [c] { c->getSales(); }, .largeColumns = 2});
    addAction(quotations::newQuotation.toString(), u"plus"_s,
              [] { QuotationsController::newQuotationHandler(); }, {.onSmall = false});
}
