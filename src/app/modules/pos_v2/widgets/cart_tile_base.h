#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class CustomText;
class QAbstractButton;
class QBoxLayout;
class QLineEdit;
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
    // After each keystroke in a typed quantity; tiles that only show the quantity never call it.
    std::function<void()> onQuantityChanged;
};

// The pieces the cart tiles share: the name, the price and the minus, quantity, plus row, with a
// tap anywhere outside the buttons calling onTap. The quantity follows the line's own input, so
// plus and minus show at once without the tile being rebuilt. Layouts 2 and 3 show it as text;
// the tile of layout 1 lets it be typed, every keystroke going into the line's input first.
class CartTileBase : public QFrame
{
    Q_OBJECT
public:
    enum class Quantity { shown, typed };

    QString nameText() const;
    QString priceText() const;
    int priceSize() const;
    QString quantityText() const;
    // The field of a typed quantity; null where the quantity is only shown.
    QLineEdit *quantityEdit() const { return m_quantityEdit; }
    QAbstractButton *minusButton() const { return m_minus; }
    QAbstractButton *plusButton() const { return m_plus; }

protected:
    CartTileBase(CartTileOptions options, TextField &quantity, int nameLines, int priceSize,
                 QWidget *parent, Quantity entry = Quantity::shown);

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
    CustomText *m_quantity = nullptr;
    QLineEdit *m_quantityEdit = nullptr;
    QAbstractButton *m_minus;
    QAbstractButton *m_plus;
    QBoxLayout *m_stepper;
};
