#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"

#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/picker/picker_text.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddPurchaseLargescreenView::AddPurchaseLargescreenView(AddPurchaseController &controller,
                                                       QWidget *parent)
    : PurchaseLinesScreen(controller,
                          {.locationName = u"purchaseLocation"_s, .linesName = u"purchaseLines"_s},
                          parent)
    , m_controller(&controller)
{
    setObjectName(u"addPurchaseLargescreenView"_s);
    AddPurchaseController *c = &controller;
    setBackHandler([this] { AddPurchaseView::requestLeave(this); });

    // ---- Title bar: the voucher number and the import after the location.
    CustomInputFormField::Options voucherLook;
    voucherLook.hintText = c->voucherNoController.hint();
    voucherLook.initialValue = c->voucherNoController();
    voucherLook.isEnable = AddPurchaseController::isDateAlterationAllowed();
    voucherLook.required = false;
    voucherLook.maxLine = 1;
    m_voucherNo = new CustomInputFormField(voucherLook);
    m_voucherNo->setObjectName(u"voucherNumber"_s);
    m_voucherNo->setFixedWidth(150);
    followTextField(*m_voucherNo, c->voucherNoController);
    addTrailing(m_voucherNo);
    IconButtonV2::Options importLook;
    importLook.title = u"Import"_s;
    importLook.icon = u":/assets/icons/excel.svg"_s;
    importLook.onTap = [this] {
        if (m_controller)
            startTask(m_controller->importExcelHandler());
    };
    m_import = new IconButtonV2(importLook);
    m_import->setObjectName(u"purchaseImport"_s);
    addTrailing(m_import);

    // ---- Header: date, reference, supplier, the add buttons, the tax types.
    QWidget *header = buildHeader(
        {c->purchaseDateController, c->refNoController, c->refDateController, c->supplier}, 4,
        addButtons());
    buildLines();
    m_totals = buildTotals(&entry_totals::purchase, u"addPurchaseBottomTotalArea"_s,
                           [this] { openPayments(); });
    finish(header, {c->discountController, c->freightChargesController, c->roundOffController},
           m_totals, [this] { openPayments(); });
}

void AddPurchaseLargescreenView::openPayments()
{
    // The payments sheet is this screen's: it opens once the document may be paid.
    if (m_controller && m_controller->saveButtonHandler() && m_controller && isVisible())
        PurchasePaymentLinesView::open(m_controller->payments, this);
}
