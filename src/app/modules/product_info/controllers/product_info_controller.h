#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"
#include "app/modules/product_detail/controllers/product_summary.h"

#include <QObject>

// "/product-info": the first product whose SKU (or a batch's sub-SKU) is the code the page was
// opened with, its pictures, its price summary and its batches at the chosen locations. A
// refresh and the location filter look the same code up again; a look-up that finds nothing
// keeps what was shown.
class ProductInfoController : public QObject
{
    Q_OBJECT
public:
    ProductInfoController();

    api::SingleRecord<ProductModel> product;
    // Its price texts and pictures (the last stored first, and the one shown large), taken from
    // each product that comes before the page hears of it.
    Rx<ProductInfo> productInfo;
    Rx<QList<QString>> images;
    Rx<int> selectedImageIndex{0};
    // Key the location's name, value its id; the user's own locations at first. The batches
    // shown are those at these locations (all of them while none is chosen).
    RxList<MultiSelectItem> selectedLocations;
    const bool canViewPurchaseCost;
    QString sku;

    // The code again (refresh, after the location filter).
    void reload();
    // The product's batches at the chosen locations, in the server's order.
    QList<ProductVariationModel> batches() const;
    QString getMaxDiscountPercentage() const;
    QString getMaxMrp() const;
    static QString getLocationName(const QString &id);

private:
    void takeProduct();
};
