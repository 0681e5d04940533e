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
    QStringList m_badges;
};

// A product's badges, one green tag each, 5 apart: stacked on a card, side by side in a row.
// Each tag is as wide as its text, square on the left and rounded on the right.
class ProductBadges : public QWidget
{
    Q_OBJECT
public:
    ProductBadges(QStringList badges, Qt::Orientation orientation, QWidget *parent = nullptr);

    const QStringList &texts() const { return m_badges; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRectF> tagRects() const;
    QFont tagFont() const;

    QStringList m_badges;
    Qt::Orientation m_orientation;
};
