#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class CustomText;
class QAbstractButton;
class QBoxLayout;
class TextField;

// What every cart line tile is built from; the layout view fills it from the cart line.
struct CartTileOptions
{
    QString name;
    QString price;
    bool largeScreen = false; // a larger price and more vertical spacing
    std::function<void()> onTap;
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
};

// The pieces the cart tiles of layouts 2 and 3 share: the name, the price and the minus,
// quantity, plus row, with a tap anywhere outside the buttons calling onTap. The quantity is
// shown as text that follows the line's own input, so plus and minus show at once without the
// tile being rebuilt; typing a quantity is for the tile of layout 1 only.
class CartTileBase : public QFrame
{
    Q_OBJECT
public:
    QString nameText() const;
    QString priceText() const;
    int priceSize() const;
    QString quantityText() const;
    QAbstractButton *minusButton() const { return m_minus; }
    QAbstractButton *plusButton() const { return m_plus; }

protected:
    CartTileBase(CartTileOptions options, TextField &quantity, int nameLines, int priceSize,
                 QWidget *parent);

    CustomText *nameLabel() const { return m_name; }
    CustomText *priceLabel() const { return m_price; }
    // Minus, the quantity and plus, to be placed at the right of the tile.
    QBoxLayout *stepper() const { return m_stepper; }
    bool largeScreen() const { return m_options.largeScreen; }
    // "SKU:" and the sub-SKU, "N/A" for a variation that has none.
    CustomText *skuLine(const QString &sku);
    // The rounded card the tiles of the large and medium layouts sit on.
    void paintCard();

    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CartTileOptions m_options;
    CustomText *m_name;
    CustomText *m_price;
    CustomText *m_quantity;
    QAbstractButton *m_minus;
    QAbstractButton *m_plus;
    QBoxLayout *m_stepper;
};
