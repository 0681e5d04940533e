#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class AddStockJournalController;
class EntryTableBase;
class FormView;
class PermissionCheckerView;
class TotalsBar;

// "/add-stock-journal": behind the add or edit permission, the journal's form on a large window
// and the switch-to-desktop page on a small one.
class AddStockJournalView : public QWidget
{
    Q_OBJECT
public:
    explicit AddStockJournalView(QWidget *parent = nullptr);
    PermissionCheckerView *gate() const { return m_gate; }
    QWidget *layoutView() const;

private:
    PermissionCheckerView *m_gate = nullptr;
};

// The journal's header (date, the two locations, narration), its lines with the entry row at
// their foot, and the consumed and generated totals over Cancel and Save. Arrow Up and Down walk
// every field, Alt+Enter saves.
class AddStockJournalLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sku, type, product, quantity, price, subTotal, action };

    explicit AddStockJournalLargeScreenView(AddStockJournalController &controller,
                                            QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    TotalsBar *totals() const { return m_totals; }

private:
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    void save();

    QPointer<AddStockJournalController> m_controller;
    EntryTableBase *m_lines = nullptr;
    FormView *m_header = nullptr;
    TotalsBar *m_totals = nullptr;
};
