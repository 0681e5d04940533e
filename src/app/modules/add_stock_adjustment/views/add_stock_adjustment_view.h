#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class AddStockAdjustmentController;
class EntryTableBase;
class FormView;
class TotalsBar;

// "/add-stock-adjustment": the count's form on a large window, the switch-to-desktop page on a
// small one.
class AddStockAdjustmentView : public QWidget
{
    Q_OBJECT
public:
    explicit AddStockAdjustmentView(QWidget *parent = nullptr);
    QWidget *layoutView() const;

private:
    QWidget *m_responsive = nullptr;
};

// The header of the count (date, series, location, narration), its lines with the entry row at
// their foot and the bar with the number of lines and the check tile. Arrow Up and Down walk
// every field, Alt+Enter saves.
class AddStockAdjustmentLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sku, item, physical, book, difference, action };

    explicit AddStockAdjustmentLargescreenView(AddStockAdjustmentController &controller,
                                               QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    TotalsBar *totals() const { return m_totals; }

private:
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    void save();

    QPointer<AddStockAdjustmentController> m_controller;
    EntryTableBase *m_lines = nullptr;
    FormView *m_header = nullptr;
    TotalsBar *m_totals = nullptr;
};
