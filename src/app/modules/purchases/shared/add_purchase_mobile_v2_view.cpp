#include "app/modules/purchases/shared/add_purchase_mobile_v2_view.h"

#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/tile_grid.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddPurchaseMobileV2View::AddPurchaseMobileV2View(PurchaseEntryCore &controller, Options options,
                                                 QWidget *parent)
    : LineCardScreen(QString(), parent)
    , m_controller(&controller)
    , m_options(std::move(options))
    , m_symbol(entry_screen::currencySymbol())
{
    setObjectName(u"addPurchaseMobileView"_s);
    PurchaseEntryCore *c = &controller;
    setBackHandler([this] {
        if (m_options.leave)
            m_options.leave(this);
    });
    // No voucher number here: the narrow bar has no room for it.
    const auto title = [this] {
        if (m_controller)
            setTitle(m_controller->isEdit() ? m_options.editTitle : m_options.addTitle);
    };
    title();
    rx::observe(this, {&c->isEdit}, title);

    // The payment page holds the supplier, so none is asked for here.
    m_list = new LineCardList(
        c->itemLines,
        std::function<LineCardList::Card(const PurchaseLine &, qsizetype)>(
            [this](const PurchaseLine &l, qsizetype) { return card(l); }),
        {.cartName = u"purchaseCart"_s,
         .totalName = u"purchaseTotal"_s,
         .saveName = u"purchaseSave"_s,
         .onSearch = [this] { openSearchPage(); },
         .onSave =
             [this] {
                 if (m_controller && m_options.save)
                     m_options.save();
             },
         .onMinus = LineCardList::minusOf(m_controller),
         .onPlus = LineCardList::plusOf(m_controller),
         .onOpen = [this](qsizetype line) { openLineSheet(line); },
         .total =
             [this] {
                 return m_controller ? m_symbol + u' ' +
                                           formatting::amount(m_controller->grandTotal(),
                                                              m_options.totalDecimals < 0
                                                                  ? m_controller->decimalPoints
                                                                  : m_options.totalDecimals) +
                                           m_options.totalSuffix
                                     : QString();
             }});
    rx::observe(m_list, {&c->itemLines, &c->totalsTrigger}, [list = m_list] { list->showTotal(); });
    setBody(m_list);
}

LineCardList::Card AddPurchaseMobileV2View::card(const PurchaseLine &l) const
{
    return {.title = l.product ? l.product->name.value_or(QString()) : QString(),
            .subtitle = m_symbol +
                        (m_options.tileFigure ? (l.*m_options.tileFigure).text : l.lineTotal.text),
            .quantity = l.quantity.text};
}

void AddPurchaseMobileV2View::openSearchPage()
{
    AddPurchaseSearchProductView::open(m_options.searchPage);
}

BottomSheetMobile *AddPurchaseMobileV2View::openLineSheet(qsizetype line)
{
    if (!m_controller)
        return nullptr;
    return purchase_line_sheet::open(
        this, *m_controller, line,
        {.costCaption = purchase_messages::costCaption.toString(),
         .costIncCaption = purchase_messages::costIncCaption.toString(),
         .priceCaption = u"Sale Price"_s,
         .prices = m_options.prices});
}
