#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_mobile_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_exp_purchase_return_product_search_view.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddExpensePurchaseReturnMobileView::AddExpensePurchaseReturnMobileView(
    AddExpensePurchaseReturnController &controller, std::function<void()> next, QWidget *parent)
    : ReturnCardScreen(controller,
                       {.name = u"addExpensePurchaseReturnMobileView"_s,
                        .cartName = u"expensePurchaseReturnCart"_s,
                        .totalName = u"expensePurchaseReturnTotal"_s,
                        .saveName = u"expensePurchaseReturnSave"_s,
                        .leave = &AddExpensePurchaseReturnView::requestLeave,
                        .openSearch = [] { AddExpPurchaseReturnProductSearchView::open(); },
                        .lineSheet = {.costCaption = u"Unit Cost (Before Tax)"_s,
                                      .costIncCaption = {},
                                      .priceCaption = u"Unit Selling Price(Inc Tax)"_s,
                                      .priceHint = u"0"_s,
                                      .totalAfterCosts = true,
                                      .workOutOnEnter = true,
                                      .costWithTax = false}},
                       parent)
    , m_controller(&controller)
    , m_next(std::move(next))
{}

BottomSheetMobile *AddExpensePurchaseReturnMobileView::openConfirmationSheet()
{
    QPointer<AddExpensePurchaseReturnController> c = m_controller;
    if (!c)
        return nullptr;
    QList<QWidget *> items = confirmHead();
    auto *charges = new FormView({c->discountController, c->freightChargesController});
    charges->setColumns(2);
    SaveButton *confirmButton = LineCardList::confirmButton(u"confirmReturn"_s);
    items << charges << confirmButton;
    BottomSheetMobile *sheet = DialogFrame::sheet(items, this);
    sheet->setObjectName(u"confirmationSheet"_s);
    // The sheet gives way to the split; a refused supplier keeps it open to choose one.
    connect(confirmButton, &IconButtonV2::tapped, this, [this, c, sheet] {
        if (!c)
            return;
        if (!c->hasSupplier()) {
            c->saveButtonHandler();
            return;
        }
        sheet->accept();
        if (c->saveButtonHandler() && m_next)
            m_next();
    });
    return sheet;
}
