#include "app/modules/add_purchase/views/add_purchase_mobile_v2_view.h"

#include "app/helpers/line_card_list.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_payment_view.h"
#include "app/modules/add_purchase/views/add_purchase_search_product_view.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddPurchaseMobileV2View::AddPurchaseMobileV2View(AddPurchaseController &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_symbol(AddPurchaseController::currencySymbol())
{
    setObjectName(u"addPurchaseMobileView"_s);
    AddPurchaseController *c = &controller;
    setBackHandler([this] { AddPurchaseView::requestLeave(this); });
    // No voucher number here: the narrow bar has no room for it.
    const auto title = [this] {
        if (m_controller)
            setTitle(m_controller->isEdit() ? add_purchase::smallEditTitle.toString()
                                            : add_purchase::addTitle.toString());
    };
    title();
    rx::observe(this, {&c->isEdit}, title);

    // The payment page holds the supplier, so none is asked for here.
    m_list =
        new LineCardList(c->itemLines,
                         std::function<LineCardList::Card(const PurchaseLine &, qsizetype)>(
                             [this](const PurchaseLine &l, qsizetype) { return card(l); }),
                         {.cartName = u"purchaseCart"_s,
                          .totalName = u"purchaseTotal"_s,
                          .saveName = u"purchaseSave"_s,
                          .onSearch = [this] { openSearchPage(); },
                          .onSave =
                              [this] {
                                  if (m_controller && m_controller->saveButtonHandler(true))
                                      AddPurchasePaymentView::open();
                              },
                          .onMinus = LineCardList::minusOf(m_controller),
                          .onPlus = LineCardList::plusOf(m_controller),
                          .onOpen = [this](qsizetype line) { openLineSheet(line); },
                          .total =
                              [this] {
                                  return m_controller
                                             ? m_symbol + u' ' +
                                                   formatting::amount(m_controller->grandTotal(),
                                                                      m_controller->decimalPoints) +
                                                   u"/-"_s
                                             : QString();
                              }});
    rx::observe(m_list, {&c->itemLines, &c->totalsTrigger}, [list = m_list] { list->showTotal(); });
    setBody(m_list);
}

LineCardList::Card AddPurchaseMobileV2View::card(const PurchaseLine &l) const
{
    return {.title = l.product ? l.product->name.value_or(QString()) : QString(),
            .subtitle = m_symbol + l.lineTotal,
            .quantity = l.quantity};
}

void AddPurchaseMobileV2View::openSearchPage()
{
    AddPurchaseSearchProductView::open();
}

BottomSheetMobile *AddPurchaseMobileV2View::openLineSheet(qsizetype line)
{
    if (!m_controller)
        return nullptr;
    return purchase_line_sheet::open(this, *m_controller, line,
                                     {.costCaption = add_purchase::costCaption.toString(),
                                      .costIncCaption = add_purchase::costIncCaption.toString(),
                                      .priceCaption = u"Sale Price"_s});
}
