#pragma once

#include "app/data/models/stock_transfer_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class ListScreenBinding;
class StockTransferController;
class TileGrid;
template<typename R>
class RecordGrid;

// "/stock-transfer" behind "View All Stock Transfers": the grid on a large window, the cards on
// a small one, over the one list of the controller.
QWidget *stockTransferPage(StockTransferController *controller);

// Every transfer in a grid paged here, with a filter row, the "Qty" and "Amount" sums of the
// page under them, the exports of every filtered row, and each row's edit and delete.
class StockTransferLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit StockTransferLargeScreenView(StockTransferController *controller,
                                          QWidget *parent = nullptr);

    RecordGrid<StockTransferModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }

private:
    QPointer<StockTransferController> m_controller;
    RecordGrid<StockTransferModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

// A card per transfer in the server's order, each with its edit and delete.
class StockTransferMobileScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit StockTransferMobileScreenView(StockTransferController *controller,
                                           QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    QPointer<StockTransferController> m_controller;
    TileGrid *m_cards;
};
