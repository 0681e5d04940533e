#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddPurchaseReturnLargescreenView::AddPurchaseReturnLargescreenView(
    AddPurchaseReturnController &controller, QWidget *parent)
    : PurchaseLinesScreen(controller,
                          {.locationName = u"purchaseReturnLocation"_s,
                           .linesName = u"purchaseReturnLines"_s,
                           .workOutOnEnter = true,
                           .noteDecimals = 2},
                          parent)
{
    setObjectName(u"addPurchaseReturnLargescreenView"_s);
    setBackHandler([this] { AddPurchaseReturnView::requestLeave(this); });
    QWidget *header = buildHeader(
        {controller.purchaseDateController, controller.refNoController, controller.supplier}, 3,
        nullptr);
    buildLines();
    QPointer<AddPurchaseReturnController> c = &controller;
    const auto save = [c] {
        if (c)
            c->saveButtonHandler();
    };
    m_totals =
        buildTotals(&entry_totals::purchaseReturn, u"addPurchaseReturnBottomTotalArea"_s, save);
    finish(header, {controller.discountController, controller.freightChargesController}, m_totals,
           save);
}
