#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/line_card_list.h"
#include "app/helpers/location_dropdown.h"
#include "app/modules/add_purchase_return/add_purchase_return_constants.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tile_grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

// Products come onto the return from the search page, by the strip or the "+".
AddPurchaseReturnMobileViewView::AddPurchaseReturnMobileViewView(
    AddPurchaseReturnController &controller, QWidget *parent)
    : ReturnCardScreen(controller,
                       {.name = u"addPurchaseReturnMobileView"_s,
                        .cartName = u"purchaseReturnCart"_s,
                        .totalName = u"purchaseReturnTotal"_s,
                        .saveName = u"purchaseReturnSave"_s,
                        .leave = &AddPurchaseReturnView::requestLeave,
                        .openSearch = [] { AddPurhaseReturnProductSearchView::open(); },
                        .lineSheet = {.costCaption = u"Unit Cost(Before Tax)"_s,
                                      .costIncCaption = u"Unit Cost(Inc Tax)"_s,
                                      .priceCaption = u"Unit Selling Price (Inc.tax)"_s,
                                      .priceHint = u"0"_s,
                                      .totalAfterCosts = true,
                                      .workOutOnEnter = true}},
                       parent)
    , m_controller(&controller)
{}

BottomSheetMobile *AddPurchaseReturnMobileViewView::openConfirmationSheet()
{
    QPointer<AddPurchaseReturnController> c = m_controller;
    if (!c)
        return nullptr;
    QList<QWidget *> items = confirmHead();
    const FormGroup taxes = entry_screen::taxTypes(&c->gstChoice, &c->vatChoice);
    QWidget *taxForm = nullptr;
    if (!taxes.fields().isEmpty()) {
        auto *view = new FormView(taxes);
        view->setColumns(int(taxes.fields().size()));
        taxForm = view;
    }
    LocationDropDown *location = purchase_line_sheet::locationField(*c, u"confirmLocation"_s);
    SaveButton *confirmButton = LineCardList::confirmButton(u"confirmReturn"_s);
    // The tax types and the location share a row.
    QHBoxLayout *kinds = ui::row({}, ui::space::normal);
    if (taxForm)
        ui::addItems(kinds, {ui::Item(taxForm).grow(1)});
    ui::addItems(kinds, {ui::Item(ui::formRow(u"Location"_s, location)).grow(1)});
    items.append(ui::widget(kinds));
    items.append(confirmButton);
    BottomSheetMobile *sheet = DialogFrame::sheet(items, this);
    sheet->setObjectName(u"confirmationSheet"_s);
    // A saved return leaves the screen and closes this sheet, which is a window of its own and
    // would otherwise stay over the list; a refused one keeps both. The sheet waits for the
    // reply: the screen is gone by then.
    connect(confirmButton, &IconButtonV2::tapped, sheet, [c, sheet] {
        if (c)
            startTask(c->saveSaleHandler(), sheet, [sheet](bool saved) {
                if (saved)
                    static_cast<QDialog *>(sheet)->accept();
            });
    });
    return sheet;
}
