#pragma once

#include "app/modules/stock_transfer/shared/stock_entry_screen.h"

#include <QPointer>
#include <QWidget>

class AddStockJournalController;
class PermissionCheckerView;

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
// their foot, and the consumed and generated totals over Cancel and Save.
class AddStockJournalLargeScreenView : public StockEntryScreen
{
    Q_OBJECT
public:
    enum class Column { sku, type, product, quantity, price, subTotal, action };

    explicit AddStockJournalLargeScreenView(AddStockJournalController &controller,
                                            QWidget *parent = nullptr);

private:
    void save() override;

    QPointer<AddStockJournalController> m_controller;
};
