#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddSalesReturnController;
class EntryTableBase;
class FormView;
class TotalsBar;

// The large layout of the sales return: a header of document fields, the lines with the entry
// row at their foot, the bill discount and the totals bar. Driven by the keyboard: Enter moves
// on along each field's chain, Arrow Down and Up walk every control of the screen, and the
// cells that only show are passed over.
class AddSaleReturnLargescreenViewView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sku, item, qty, mrp, price, discount, tax, subTotal, action };

    explicit AddSaleReturnLargescreenViewView(AddSalesReturnController &controller,
                                              QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *taxHeader() const { return m_taxHeader; }
    QWidget *addAccountButton() const { return m_addAccount; }
    FormView *discountForm() const { return m_discount; }
    TotalsBar *totals() const { return m_totals; }
    // The table's column of `column`; -1 for the MRP while the business hides it.
    int column(Column column) const;
    // The entry row's note dialog.
    void setSellLineNoteHandler();

private:
    void addEntryLine();
    void focusEntry(Column column, int delayMs = 0);
    void focusLineSku(qsizetype line, int delayMs);

    QPointer<AddSalesReturnController> m_controller;
    bool m_mrpShown = true;
    FormView *m_header = nullptr;
    FormView *m_taxHeader = nullptr;
    QWidget *m_addAccount = nullptr;
    EntryTableBase *m_lines = nullptr;
    FormView *m_discount = nullptr;
    TotalsBar *m_totals = nullptr;
};
