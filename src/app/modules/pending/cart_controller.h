#pragma once

// Stand-in for the mobile cart's controller until the cart feature lands; that feature replaces
// this file with its own controller, providing the same interface. It keeps the session's cart
// lines, one per batch, so that the catalogue's pages can fill it and show its count.

#include "app/core/rx.h"
#include "app/helpers/product_cart.h"

#include <QObject>

// One batch in the cart at a quantity and the price it sells at.
struct CartLine
{
    ProductModel product;
    ProductVariationModel batch;
    double quantity = 1;
    double price = 0;
};

class CartController
    : public QObject
    , public ProductCart
{
    Q_OBJECT
public:
    explicit CartController(QObject *parent = nullptr)
        : QObject(parent)
    {}

    RxList<CartLine> lines;

    const RxBase &cartLines() const override { return lines; }
    qsizetype getCartCount() const override { return lines.size(); }
    void addProductHandler(const ProductModel &product,
                           const ProductVariationModel &batch) override;
};
