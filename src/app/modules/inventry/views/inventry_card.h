#pragma once

#include "app/data/models/product_model.h"

#include <QFrame>

class CustomText;

// One product of the small window's list: its picture (when the business shows pictures), the
// SKU with its stock, the name, its badges, and its MRP, cost and sale price. A tap opens the
// product.
class InventryCard : public QFrame
{
    Q_OBJECT
public:
    InventryCard(ProductModel product, bool canViewCost, bool showPicture,
                 QWidget *parent = nullptr);

    const ProductModel &product() const { return m_product; }
    // The price lines as shown: "MRP : 120", "Cost : 0", "Sale Price : 110".
    QString mrpText() const;
    QString costText() const;
    QString salePriceText() const;
    QString stockText() const;
    QStringList badges() const { return m_badges; }

    // A price of the product's last line, grouped in thousands: "0" without lines, empty when
    // the last line has none.
    static QString priceText(const ProductModel &product,
                             std::optional<double> ProductVariationModel::*price);

private:
    ProductModel m_product;
    CustomText *m_stock;
    CustomText *m_mrp;
    CustomText *m_cost;
    CustomText *m_sale;
    QStringList m_badges;
};
