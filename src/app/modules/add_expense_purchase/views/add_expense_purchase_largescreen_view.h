#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddExpensePurchaseController;
class EntryTableBase;
class FormView;
class LocationDropDown;
class TotalsBar;

// The large layout of the expense purchase entry: the location of a new purchase in the title
// bar, a header of the date, reference, supplier and tax type, the lines with the entry row at
// their foot, the charges and the totals bar. Driven by the keyboard: Enter moves on and confirms
// a line in its cost with tax, Arrow Down and Up walk every control, Alt+Enter saves.
class AddExpensePurchaseLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, sku, item, qty, cost, costInc, lineTotal, action };
    // The pause before the focus goes to a row's Item after a line was confirmed.
    static constexpr int focusPauseMs = 200;

    explicit AddExpensePurchaseLargescreenView(AddExpensePurchaseController &controller,
                                               QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *charges() const { return m_charges; }
    TotalsBar *totals() const { return m_totals; }
    LocationDropDown *locationPicker() const { return m_location; }
    QWidget *addSupplierButton() const { return m_addSupplier; }

private:
    void confirmEntry();
    void confirmLine(qsizetype line);
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    void addSupplier();
    void save();

    QPointer<AddExpensePurchaseController> m_controller;
    FormView *m_header = nullptr;
    FormView *m_charges = nullptr;
    EntryTableBase *m_lines = nullptr;
    TotalsBar *m_totals = nullptr;
    LocationDropDown *m_location = nullptr;
    QWidget *m_addSupplier = nullptr;
};
