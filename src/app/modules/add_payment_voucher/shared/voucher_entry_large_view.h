#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class EntryTableBase;
class FormView;
class TotalsBar;
class VoucherEntryController;

// The large layout of a payment or receipt voucher: the date, series and number with "New
// Account", the narration and the cash or bank account, the lines with the entry row at their
// foot, and "Total: " with Cancel and Save. Driven by the keyboard: Enter moves along each row
// (the amount's cost-centre step, the narration adding or re-checking the line), Arrow Down and
// Up walk every control, Alt+Enter saves.
class VoucherEntryLargeView : public ScreenBase
{
    Q_OBJECT
public:
    // A payment's or receipt's columns; a journal has its side ("C/D") before the account, so
    // its later columns stand one further (columnOf).
    enum Column { serial, account, amount, narration, action };
    int columnOf(Column column) const;

    explicit VoucherEntryLargeView(VoucherEntryController &controller, QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *accountRow() const { return m_accountRow; }
    QWidget *newAccountButton() const { return m_newAccount; }
    TotalsBar *totals() const { return m_totals; }

private:
    void addEntryLine();
    void focusLater(qsizetype line, Column column);

    QPointer<VoucherEntryController> m_controller;
    FormView *m_header = nullptr;
    FormView *m_accountRow = nullptr;
    QWidget *m_newAccount = nullptr;
    EntryTableBase *m_lines = nullptr;
    TotalsBar *m_totals = nullptr;
};
