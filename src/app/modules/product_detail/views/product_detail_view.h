#pragma once

#include "app/data/models/product_variation_model.h"
#include "app/widgets/detail_page.h"

#include <QPointer>

class ProductDetailController;
class DataGrid;

// "/product-detail": the product's header card, its details, stock, barcode and flags, and its
// batches of the chosen stock state and locations. A large window stands the header, the details
// and the flags in three columns over the batch grid; a medium one the header beside the details,
// the flags across under them; a small one shows Info, Variation and Additional Info as tabs,
// the batches as cards or the grid. The title bar reloads, edits, deletes and exports.
class ProductDetailView : public DetailPage
{
    Q_OBJECT
public:
    explicit ProductDetailView(QWidget *parent = nullptr);

    // The batch grid on screen; null while the page loads or shows cards. The batches export
    // as it shows them (or would, under cards), under the product's name.
    DataGrid *batchGrid() const { return m_grid; }

private:
    void build(DetailPage &page, bool small);
    void buildLarge(DetailPage &page);
    void buildMedium(DetailPage &page);
    void buildSmall(DetailPage &page);
    void batchSection(DetailPage &page, bool small);
    // The stock tile over the barcode beside the stock mode card.
    QWidget *stockAndBarcode(DetailPage &page);
    // The header card, and the details over the stock and barcode: a column each.
    QWidget *headerColumn();
    QWidget *detailsColumn(DetailPage &page);
    static QWidget *equalWidth(QWidget *column);
    QWidget *batchFilters(bool small);
    QWidget *makeGrid(bool small);

    ProductDetailController *m_controller;
    QPointer<DataGrid> m_grid;
    int m_smallTab = 0;
    bool m_large = false;
};

// The batch price dialog over `context`'s window; `closed` runs when it goes, saved or not.
void showEditVariationDialog(const ProductVariationModel &line, std::function<void()> closed,
                             QWidget *context = nullptr);
