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
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddExpensePurchaseReturnMobileView::AddExpensePurchaseReturnMobileView(
    AddExpensePurchaseReturnController &controller, QWidget *parent)
    : LineCardScreen(controller.title(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addExpensePurchaseReturnMobileView"_s);
    setBackHandler([this] { AddExpensePurchaseReturnView::requestLeave(this); });
    m_list = purchase_line_sheet::returnLineCards(
        controller, {.cartName = u"expensePurchaseReturnCart"_s,
                     .totalName = u"expensePurchaseReturnTotal"_s,
                     .saveName = u"expensePurchaseReturnSave"_s,
                     .onSearch = [] { AddExpPurchaseReturnProductSearchView::open(); },
                     .onSave = [this] { openConfirmationSheet(); },
                     .onOpen = [this](qsizetype line) { openLineSheet(line); }});
    setBody(m_list);
}

BottomSheetMobile *AddExpensePurchaseReturnMobileView::openLineSheet(qsizetype line)
{
    if (!m_controller)
        return nullptr;
    return purchase_line_sheet::open(this, *m_controller, line,
                                     {.costCaption = u"Unit Cost (Before Tax)"_s,
                                      .costIncCaption = {},
                                      .priceCaption = u"Unit Selling Price(Inc Tax)"_s,
                                      .priceHint = u"0"_s,
                                      .totalAfterCosts = true,
                                      .workOutOnEnter = true,
                                      .costWithTax = false});
}

BottomSheetMobile *AddExpensePurchaseReturnMobileView::openConfirmationSheet()
{
    QPointer<AddExpensePurchaseReturnController> c = m_controller;
    if (!c)
        return nullptr;
    entry_screen::bindAccountPicker(c->supplier, this, {}, {});
    auto *supplierForm = new FormView({c->supplier});
    supplierForm->setColumns(1);
    CustomInputFormField *date = purchase_line_sheet::dateField(*c, this);
    auto *refNo = new FormView({c->refNoController});
    refNo->setColumns(1);
    auto *charges = new FormView({c->discountController, c->freightChargesController});
    charges->setColumns(2);
    SaveButtonOptions confirm;
    confirm.title = u"Confirm"_s;
    confirm.isExpanded = true;
    auto *confirmButton = new SaveButton(confirm);
    confirmButton->setObjectName(u"confirmReturn"_s);
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(
        this, {supplierForm,
               ui::widget(ui::row(
                   {ui::Item(ui::formRow(u"Date"_s, date)).grow(1), ui::Item(refNo).grow(1)})),
               charges, confirmButton});
    sheet->setObjectName(u"confirmationSheet"_s);
    // The sheet gives way to the split; a refused supplier keeps it open to choose one.
    connect(confirmButton, &IconButtonV2::tapped, this, [c, sheet] {
        if (!c)
            return;
        if (!c->hasSupplier()) {
            c->saveButtonHandler();
            return;
        }
        sheet->accept();
        c->saveButtonHandler();
    });
    return sheet;
}

QCoro::Task<> AddExpensePurchaseReturnMobileView::selectDateAndTime()
{
    if (m_controller)
        co_await purchase_line_sheet::pickDate(*m_controller, this);
}
