#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddPurchaseReturnBottomTotalArea;
class AddPurchaseReturnController;
class EntryTableBase;
class FormView;
class LocationDropDown;

// The large layout of the purchase-return entry: the location of a new return in the title bar,
// a header of document fields, the lines with the entry row at their foot, the charges and the
// totals bar. Driven by the keyboard: Enter works out a row's figures and moves on, confirming a
// line in its last cell; typing alone works nothing out. Arrow Down and Up walk every control,
// Alt+Enter saves.
class AddPurchaseReturnLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, sku, item, qty, cost, costInc, lineTotal, mrp, price, action };
    // The pause before the focus goes back to a row's Item after a line was confirmed.
    static constexpr int focusPauseMs = 200;

    explicit AddPurchaseReturnLargescreenView(AddPurchaseReturnController &controller,
                                              QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *taxHeader() const { return m_taxHeader; }
    FormView *charges() const { return m_charges; }
    AddPurchaseReturnBottomTotalArea *totals() const { return m_totals; }
    LocationDropDown *locationPicker() const { return m_location; }
    // The table's column of `column`; -1 for the MRP while the business hides it.
    int column(Column column) const;

private:
    void confirmEntry();
    void confirmLine(qsizetype line);
    void focusCell(qsizetype line, Column column, int delayMs = 0);

    QPointer<AddPurchaseReturnController> m_controller;
    bool m_mrpShown = true;
    FormView *m_header = nullptr;
    FormView *m_taxHeader = nullptr;
    FormView *m_charges = nullptr;
    EntryTableBase *m_lines = nullptr;
    AddPurchaseReturnBottomTotalArea *m_totals = nullptr;
    LocationDropDown *m_location = nullptr;
};
