#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomText;
class InventryController;
class ListScreenBinding;
class PaginationWidgetV2;
class QCheckBox;
class TileGrid;

// "/inventry": the products for users who hold "View All Products" (the access-denied page for
// others), the grid on a window from 768 wide and the cards below.
class InventryView : public PermissionCheckerView
{
    Q_OBJECT
public:
    explicit InventryView(QWidget *parent = nullptr);
};

// The products as the server pages them: the grid with its column filters, sums under the
// columns and a view, edit and delete button per row, its pager under it; the title bar's
// refresh, filter panel, exports, new product and the batch update of the products ticked.
class InventryLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit InventryLargescreenView(QWidget *parent = nullptr);

    RecordGrid<ProductModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    QCheckBox *bulkSelect() const { return m_bulk; }
    QWidget *batchUpdateButton() const { return m_batch; }

private:
    QPointer<InventryController> m_controller;
    RecordGrid<ProductModel> *m_table;
    ListScreenBinding *m_list = nullptr;
    QCheckBox *m_bulk = nullptr;
    QWidget *m_batch = nullptr;
};

// The products of a small window as cards, the page in slices of 20 with "1 / 2" between the
// arrows, and the server's pages under them.
class InventryMobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit InventryMobileView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }
    // "1 / 2": the slice shown and the slices of the page.
    QString sliceText() const;
    QWidget *previousSlice() const { return m_previous; }
    QWidget *nextSlice() const { return m_next; }
    PaginationWidgetV2 *pager() const { return m_pager; }

private:
    void showSlice();

    QPointer<InventryController> m_controller;
    TileGrid *m_cards;
    CustomText *m_slice;
    QWidget *m_previous;
    QWidget *m_next;
    PaginationWidgetV2 *m_pager;
};

namespace inventry {
// The product's page ("/product-detail").
void openProduct(const ProductModel &product);
// The product form ("/add-product"), new or on `product`; the list reloads when it goes.
void openProductForm(InventryController *controller, std::optional<ProductModel> product);
} // namespace inventry
