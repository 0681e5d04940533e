#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddStockTransferOrderController;
class EntryTableBase;
class FormView;
class PermissionCheckerView;
class TotalsBar;

// The entry form of a stock transfer order: the header of date, series and the two locations,
// the lines ending in the entry row, the narration and the totals with Cancel and Save. Arrow
// Up and Down walk the fields, Alt+Enter saves from any of them; a way back other than Cancel
// asks first when lines would be lost.
class AddSTOLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, sku, item, qty, costExc, costInc, lineTotal, price, action };

    explicit AddSTOLargeScreenView(AddStockTransferOrderController *controller,
                                   QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    TotalsBar *totals() const { return m_totals; }
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    // The back arrow, Esc and the system's back: at once without lines, else after the
    // question.
    void requestLeave();
    // Save, the bar's and Alt+Enter's: what is typed in the cell the keys are on goes with it.
    void save();

private:
    QPointer<AddStockTransferOrderController> m_controller;
    FormView *m_header;
    EntryTableBase *m_lines;
    TotalsBar *m_totals;
};

// The route's page: the right (to add, or to edit), then the form on a large window or the
// notice that it needs the desktop layout below 768 pixels.
class AddStockTransferOrderView : public QWidget
{
    Q_OBJECT
public:
    explicit AddStockTransferOrderView(QWidget *parent = nullptr);

    PermissionCheckerView *gate() const { return m_gate; }
    AddSTOLargeScreenView *form() const;

private:
    PermissionCheckerView *m_gate;
};
