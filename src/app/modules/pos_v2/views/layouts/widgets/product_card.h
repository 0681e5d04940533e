#pragma once

#include "app/data/models/product_model.h"

#include <QFrame>

class CustomText;

// The product card of the large screens of layouts 2 and 3. With the user's POS setting for
// pictures on, 200 high: the picture (or a picture icon) over the name and a row of the price
// and the stock. Off, 180 high: a product icon, the name, a divider and a row of the stock and,
// for a product with variation lines, its price in green. The badges are tags over the top left
// in both. The card only shows; the grid that holds it handles taps.
class ProductCard : public QFrame
{
    Q_OBJECT
public:
    explicit ProductCard(ProductModel product, QWidget *parent = nullptr);

    const ProductModel &product() const { return m_product; }
    bool showsPicture() const { return m_picture; }
    QString nameText() const;
    // Empty when the card shows no price.
    QString priceText() const;
    QString stockText() const;
    QStringList badgeTexts() const;

    // The card's height in the design the setting picks now.
    static int heightFor(bool picture) { return picture ? 200 : 180; }
    static int currentHeight();
    // "12.0 Pcs": the stock as the shortest number text, a blank and the unit's short name (empty
    // without a unit). A stock the record does not give counts as none on hand.
    static QString stockTextFor(const ProductModel &product);
    // The text design's price: the symbol, a blank and the last line's sale price with two
    // decimals; empty when the line has no sale price.
    static QString textDesignPrice(const ProductModel &product);

private:
    ProductModel m_product;
    bool m_picture;
    CustomText *m_name;
    CustomText *m_price = nullptr;
    CustomText *m_stock;
    QList<CustomText *> m_badges;
};

// The product's badges, one light green tag each, stacked 5 apart: what the cards and the product
// rows show.
QWidget *productBadges(const QList<QString> &badges, QList<CustomText *> *texts = nullptr);
