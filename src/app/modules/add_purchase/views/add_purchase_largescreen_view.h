#pragma once

#include "app/modules/purchases/shared/purchase_lines_screen.h"

#include <QPointer>

class AddPurchaseController;
class CustomInputFormField;
class TotalsBar;

// The large layout of the purchase entry: the location and voucher number in the title bar, a
// header of document fields with the add buttons, the lines with the entry row at their foot, the
// charges and the totals bar. Driven by the keyboard: Enter moves on along each field's chain
// and confirms a line in its last cell, Arrow Down and Up walk every control of the screen,
// Alt+Enter opens the payments, and the cells that only show are passed over.
class AddPurchaseLargescreenView : public PurchaseLinesScreen
{
    Q_OBJECT
public:
    explicit AddPurchaseLargescreenView(AddPurchaseController &controller,
                                        QWidget *parent = nullptr);

    TotalsBar *totals() const { return m_totals; }
    CustomInputFormField *voucherNumber() const { return m_voucherNo; }
    QWidget *importButton() const { return m_import; }

private:
    void openPayments();

    QPointer<AddPurchaseController> m_controller;
    TotalsBar *m_totals = nullptr;
    CustomInputFormField *m_voucherNo = nullptr;
    QWidget *m_import = nullptr;
};
