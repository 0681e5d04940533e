#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/product_model.h"

#include <QFrame>
#include <QLineEdit>
#include <QString>

#include <functional>

class CustomText;
class TextField;
class NetworkImage;
class QAbstractButton;
class QLineEdit;
class SvgPicture;

// The user's POS setting "show product pictures" (off when the settings do not say).
bool isPOSProductImageEnabled();

// The parts every cart line tile builds its quantity from.
namespace cart_line {

struct StepButtons
{
    QAbstractButton *minus;
    QAbstractButton *plus;
};
// An orange minus and a plus in the primary colour, each calling its action when tapped.
StepButtons stepButtons(QWidget *parent, std::function<void()> onDecrement,
                        std::function<void()> onIncrement);

// A field the quantity is typed into, centred, this many pixels wide.
QLineEdit *quantityField(const QString &quantity, int width, QWidget *parent);
// Ties the field to the line's own text: every edit goes to that text first, so onChanged reads
// the new number; a change made elsewhere (plus, minus) shows without calling onChanged again.
// The line's text is the receiver: a line removed before its tile is rebuilt takes the binding
// with it, so a key still typed into that tile neither writes to it nor reports a change.
template<typename Holder, typename Signal>
void bindQuantity(QLineEdit *field, Holder &quantity, Signal changed,
                  std::function<void()> onChanged)
{
    QObject::connect(field, &QLineEdit::textEdited, &quantity,
                     [&quantity, onChanged = std::move(onChanged)](const QString &text) {
                         quantity = text;
                         if (onChanged)
                             onChanged();
                     });
    QObject::connect(&quantity, changed, field, [field, &quantity] {
        if (field->text() != quantity())
            field->setText(quantity());
    });
}

} // namespace cart_line

// The product card of the POS product grid: picture (or the product icon), name, the first
// batch's price and the stock. It only shows; the grid that holds it handles taps.
class ProductListItemTile : public QFrame
{
    Q_OBJECT
public:
    explicit ProductListItemTile(ProductModel product, QWidget *parent = nullptr);

    const ProductModel &product() const { return m_product; }
    // The lines as shown: the price line is empty for a product without batches.
    QString nameText() const;
    QString priceText() const;
    QString stockText() const;
    // Null when the product icon stands in for a picture.
    NetworkImage *picture() const { return m_picture; }

    // The texts of the card, worked out as the card shows them.
    static QString priceFor(const ProductModel &product);
    static QString stockFor(const ProductModel &product);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProductModel m_product;
    NetworkImage *m_picture = nullptr;
    QWidget *m_pictureArea = nullptr;
    CustomText *m_name;
    CustomText *m_price = nullptr;
    CustomText *m_stock;
};

struct CartListItemTileOptions
{
    QString title;
    QString subtitle;
    int index = 0; // the first row of a list draws the top line the others share
    std::function<void()> onQuantityChanged;
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void()> onTap;
};

// One cart line of the small-window entry screens: title and price on the left, minus,
// quantity and plus on the right. The quantity text is the caller's: the field shows it, writes
// every edit back to it and calls onQuantityChanged; the caller reads the number from it.
class CartListItemTile : public QFrame
{
    Q_OBJECT
public:
    using Options = CartListItemTileOptions;

    CartListItemTile(Options options, Rx<QString> &quantity, QWidget *parent = nullptr);
    // The same on a form's text input (a cart line's quantity of the POS bill).
    CartListItemTile(Options options, TextField &quantity, QWidget *parent = nullptr);
    // The quantity only shown, in a box nobody types into: a list of line records that builds
    // its tiles anew from them (the sales return's cart).
    CartListItemTile(Options options, const QString &quantity, QWidget *parent = nullptr);

    QLineEdit *quantityEdit() const { return m_quantity; }
    QAbstractButton *minusButton() const { return m_minus; }
    QAbstractButton *plusButton() const { return m_plus; }
    bool hasTopLine() const { return m_options.index == 0; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Parts
    {};
    CartListItemTile(Parts, Options options, const QString &quantity, QWidget *parent);

    Options m_options;
    QLineEdit *m_quantity;
    QAbstractButton *m_minus;
    QAbstractButton *m_plus;
};
