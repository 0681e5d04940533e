#pragma once

#include "app/data/models/product_model.h"

#include <QFrame>

class CustomText;

// The product card of the large screens of layouts 2 and 3. With the user's POS setting for
// pictures on, 200 high: the picture (or a picture icon) over the name and a row of the price
// and the stock. Off, 180 high: a product icon, the name, a divider and a row of the stock and,
// for a product with variation lines, its price in green. The badges are tags over the top left
// in both. The card only shows; the grid that holds it handles taps.
//
// A grid makes a screenful of cards at every category change, so the card paints its texts and
// icons itself; only a picture from the network is a widget of its own, and the badges, which
// stand over it.
class ProductCard : public QFrame
{
    Q_OBJECT
public:
    // What stands where a picture would: the network picture, the picture icon of a product
    // without one, or (text design) the product icon.
    enum class Icon { networkPicture, pictureIcon, productIcon };

    explicit ProductCard(ProductModel product, QWidget *parent = nullptr);

    const ProductModel &product() const { return m_product; }
    bool showsPicture() const { return m_picture; }
    Icon icon() const;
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect pictureRect() const;

    ProductModel m_product;
    bool m_picture;
    QString m_name;
    QString m_price;
    bool m_priceGreen = false;
    QString m_stock;
    QStringList m_badges;
    QWidget *m_networkPicture = nullptr;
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
