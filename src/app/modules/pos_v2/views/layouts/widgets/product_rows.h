#pragma once

#include <QPointer>
#include <QStackedWidget>

#include <functional>

class GridStatePanel;
class PosV2Controller;
class TileGrid;
struct ProductModel;

// The product list of a small screen's product page: a row per product of the controller's list,
// built only while in view; the loading box while a search runs (unless the page covers more
// than the list with its own), placeholder rows while a category loads, "No Products Found" with
// its picture when nothing is found. The rows are made anew when the bill gains or loses a line,
// since a row shows whether its product is in the bill.
class PosProductRows : public QStackedWidget
{
    Q_OBJECT
public:
    struct Options
    {
        std::function<QWidget *(const ProductModel &product)> row;
        std::function<int()> rowHeight;
        int spacing = 10;
        int placeholderCount = 10;
        int placeholderHeight = 80;
        bool loadingBox = true;
    };

    PosProductRows(PosV2Controller &controller, Options options, QWidget *parent = nullptr);

    TileGrid *rows() const { return m_rows; }
    GridStatePanel *states() const { return m_states; }
    GridStatePanel *loading() const { return m_loading; }
    // Makes every row anew (a page-wide look of the rows changed).
    void rebuild();

private:
    void showState();

    QPointer<PosV2Controller> m_controller;
    bool m_loadingBox;
    TileGrid *m_rows;
    GridStatePanel *m_states;
    GridStatePanel *m_loading;
};
