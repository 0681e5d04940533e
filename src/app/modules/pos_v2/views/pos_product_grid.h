#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"

#include <QHash>
#include <QPointer>
#include <QStackedWidget>

#include <functional>

class GridStatePanel;
class PosV2Controller;
class TileGrid;

// The product cards of a large layout's middle column, `columns` to a row, each built only while
// it is in view: placeholders while a category loads, "No Products Found" with its picture when
// there is no product. A tap on a card hands its product to `onChosen`.
class PosProductGrid : public QStackedWidget
{
    Q_OBJECT
public:
    struct Options
    {
        int columns = 4;
        std::function<QWidget *(const ProductModel &product)> card;
        // The height of a card; none: square cells.
        std::function<int()> cardHeight;
        // Shown while a category loads; none: the state panel's skeleton rows.
        QWidget *loading = nullptr;
        std::function<void(const ProductModel &product)> onChosen;
    };

    PosProductGrid(PosV2Controller &controller, Options options, QWidget *parent = nullptr);
    ~PosProductGrid() override;

    TileGrid *grid() const { return m_grid; }
    GridStatePanel *states() const { return m_states; }

private:
    void showState();
    void takeList();

    QPointer<PosV2Controller> m_controller;
    std::function<void(const ProductModel &)> m_onChosen;
    // The list the cards are made from, shared with the controller's while it is unchanged.
    RxList<ProductModel> m_shown;
    // What each card shows: a card being pressed outlives the list it was made from.
    QHash<const QObject *, ProductModel> m_cardProducts;
    TileGrid *m_grid;
    GridStatePanel *m_states;
};
