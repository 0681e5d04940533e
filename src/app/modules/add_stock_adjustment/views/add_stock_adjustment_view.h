#pragma once

#include "app/modules/stock_transfer/shared/stock_entry_screen.h"

#include <QPointer>
#include <QWidget>

class AddStockAdjustmentController;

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
// their foot and the bar with the number of lines and the check tile.
class AddStockAdjustmentLargescreenView : public StockEntryScreen
{
    Q_OBJECT
public:
    enum class Column { sku, item, physical, book, difference, action };

    explicit AddStockAdjustmentLargescreenView(AddStockAdjustmentController &controller,
                                               QWidget *parent = nullptr);

private:
    void save() override;

    QPointer<AddStockAdjustmentController> m_controller;
};
