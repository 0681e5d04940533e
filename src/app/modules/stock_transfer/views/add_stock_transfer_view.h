#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AddStockTransferController;
class EntryTableBase;
class FormView;
class PermissionCheckerView;
class TotalsBar;
namespace stock_transfer {
struct EntryArguments;
}

// The entry page of a stock transfer, behind the add or edit right. It owns its controller, so
// every opening starts anew and what was typed goes with the page.
class AddStockTransferView : public QWidget
{
    Q_OBJECT
public:
    explicit AddStockTransferView(const std::optional<stock_transfer::EntryArguments> &args,
                                  QWidget *parent = nullptr);

    AddStockTransferController *controller() const { return m_controller; }
    // The layout in effect, null while the right is refused.
    QWidget *layoutView() const;

private:
    AddStockTransferController *m_controller;
    PermissionCheckerView *m_gate = nullptr;
};

// Both layouts of the entry page: the header fields (in one row on a large window, stacked on a
// small one), the lines with the entry row at their foot, the totals and Save. Arrow Up and
// Down walk every field; Enter moves on along each cell's chain.
class AddStockTransferForm : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { serial, sku, item, qty, mrp, cost, lineTotal, action };

    AddStockTransferForm(AddStockTransferController &controller, bool small,
                         QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *locations() const { return m_locations; }
    TotalsBar *totals() const { return m_totals; }

private:
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    void save();

    QPointer<AddStockTransferController> m_controller;
    EntryTableBase *m_lines = nullptr;
    FormView *m_header = nullptr;
    FormView *m_locations = nullptr;
    TotalsBar *m_totals = nullptr;
};
