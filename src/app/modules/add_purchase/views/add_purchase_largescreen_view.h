#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddPurchaseBottomTotalArea;
class AddPurchaseController;
class CustomInputFormField;
class EntryTableBase;
class FormView;
class LocationDropDown;

// The large layout of the purchase entry: the location and voucher number in the title bar, a
// header of document fields, the lines with the entry row at their foot, the charges and the
// totals bar. Driven by the keyboard: Enter moves on along each field's chain and confirms a line
// in its last cell, Arrow Down and Up walk every control of the screen, Alt+Enter saves, and the
// cells that only show are passed over.
class AddPurchaseLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, sku, item, qty, cost, costInc, lineTotal, mrp, price, action };
    // The pause before the focus goes back to a row's Item after a line was confirmed.
    static constexpr int focusPauseMs = 200;

    explicit AddPurchaseLargescreenView(AddPurchaseController &controller,
                                        QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *taxHeader() const { return m_taxHeader; }
    FormView *charges() const { return m_charges; }
    AddPurchaseBottomTotalArea *totals() const { return m_totals; }
    LocationDropDown *locationPicker() const { return m_location; }
    CustomInputFormField *voucherNumber() const { return m_voucherNo; }
    QWidget *importButton() const { return m_import; }
    QWidget *addSupplierButton() const { return m_addSupplier; }
    QWidget *addProductButton() const { return m_addProduct; }
    // The table's column of `column`; -1 for the MRP while the business hides it.
    int column(Column column) const;

private:
    void confirmEntry();
    void confirmLine(qsizetype line);
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    void addSupplier();
    void openPayments();

    QPointer<AddPurchaseController> m_controller;
    bool m_mrpShown = true;
    FormView *m_header = nullptr;
    FormView *m_taxHeader = nullptr;
    FormView *m_charges = nullptr;
    EntryTableBase *m_lines = nullptr;
    AddPurchaseBottomTotalArea *m_totals = nullptr;
    LocationDropDown *m_location = nullptr;
    CustomInputFormField *m_voucherNo = nullptr;
    QWidget *m_import = nullptr;
    QWidget *m_addSupplier = nullptr;
    QWidget *m_addProduct = nullptr;
};
