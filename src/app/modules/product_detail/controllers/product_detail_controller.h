#pragma once

#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/api/base_api.h"
#include "app/data/api/single_record.h"
#include "app/data/models/location_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"
#include "app/modules/product_detail/controllers/product_summary.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// "/product-detail": one product with its batches of a stock state ("In Stock", "Out Stock",
// "All") at the chosen locations, the texts its panels show, the batch grid's columns and what
// can be done with the product. A reply without the product keeps what was shown.
class ProductDetailController : public QObject
{
    Q_OBJECT
public:
    using Line = ProductVariationModel;
    enum StockType { inStock = 0, outOfStock = 1, all = 2 };

    ProductDetailController();

    Rx<int> selectedStockType{inStock};
    Rx<int> currentImageIndex{0};
    QString productId;
    // Key the location's name, value its id; all of the user's own locations at first.
    RxList<MultiSelectItem> selectedLocations;
    QList<LocationModel> inventoryLocations;
    // The texts of the product's panels, taken from each product that comes before the page
    // hears of it.
    Rx<ProductInfo> productInfo;
    api::SingleRecord<ProductModel> product;
    // The small window's batches as the grid (true) or as cards.
    Rx<bool> isGridView{false};
    const bool canViewPurchaseCost;

    // Opened for a product (a non-empty id): without one nothing is asked.
    bool hasProduct() const { return !productId.isEmpty(); }

    // "stockType=…" then, with locations chosen, "location=<id>,<id>".
    api::Query getPayLoad() const;
    // The product again (refresh, the filters, after the batch dialog).
    void reload();
    // A stock segment: 0 in stock, 1 out of stock, 2 all.
    void setStockType(int index);

    QString getDiscountPercentageRange() const;
    static QString getLocationName(const QString &id);

    // The batch grid of a large and medium window ("Info" with a variable product, "Expiry
    // Date" with expiry dates), and of a small one; the price footers total every batch of
    // the product, whatever the grid's filters.
    grid::RecordColumns<Line> columns() const;
    grid::RecordColumns<Line> mobileColumns() const;
    // The columns over `lines`: costs shown with `costs`, the small window's with `small`.
    static grid::RecordColumns<Line> batchColumns(const QList<Line> &lines, bool costs, bool small,
                                                  bool withInfo, bool withExpiry);
    QList<Line> lines() const;

    // The batch price dialog for a batch, or for a new one ("Create Variation"); the product
    // loads again when it closes, saved or not.
    void itemEditHandler(const Line &line);
    void addBatchItemHandler();
    QCoro::Task<> deleteHandler(QString id);
    // "/print-labels" with the product in its arguments.
    void labelPrintHandler() const;
    // "/product-report" for one batch (its sub-SKU), or with nothing from the small grid.
    void openReport(const std::optional<QString> &subSku) const;
    void openStockMovement() const;
    // "/add-product" on the product; the page loads again when the form goes.
    void editHandler();
    QString exportTitle() const { return product().name.value_or(QString()); }

Q_SIGNALS:
    // The view shows the batch price dialog for `line`; `closed` runs when it goes.
    void editVariationRequested(const ProductVariationModel &line, std::function<void()> closed);

private:
    bool m_deleting = false;
};
