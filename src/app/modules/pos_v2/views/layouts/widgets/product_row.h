#pragma once

#include "app/data/models/product_model.h"

#include <QFrame>
#include <QPointer>

class CustomText;
class PosV2Controller;
class QAbstractButton;
class QLineEdit;

// What a product row of a product page offers for its product: "Add" while the product is not
// in the bill, or is in it but variable (so that another variation can be chosen); once a plain
// product is in the bill, the stepper of its first line: minus, the quantity as typed, plus.
// A typed quantity is the line's quantity at once: the line and the bill's totals are worked out
// again with every keystroke, as plus and minus do.
class ProductRowAction : public QWidget
{
    Q_OBJECT
public:
    // Outlined in the primary colour (white in the dark theme), or filled with it.
    enum class AddLook { outlined, filled };

    ProductRowAction(PosV2Controller &controller, const ProductModel &product, AddLook look,
                     QWidget *parent = nullptr);

    bool isStepper() const { return m_quantity != nullptr; }
    // Null while the row offers the stepper.
    QAbstractButton *addButton() const { return m_add; }
    // Null while the row offers "Add".
    QLineEdit *quantityEdit() const { return m_quantity; }
    QAbstractButton *minusButton() const { return m_minus; }
    QAbstractButton *plusButton() const { return m_plus; }

private:
    QAbstractButton *m_add = nullptr;
    QLineEdit *m_quantity = nullptr;
    QAbstractButton *m_minus = nullptr;
    QAbstractButton *m_plus = nullptr;
};

// A product of the small screens' product pages: its picture (75 by 80), the name (in the
// primary colour while it is in the bill), the price ("N/A" without variation lines) and the row's
// action, and in layout 2 its badges. Layout 2 prices a product by its last variation line,
// layout 3 by its first.
class ProductRow : public QFrame
{
    Q_OBJECT
public:
    enum class Look { layout2, layout3 };

    ProductRow(PosV2Controller &controller, const ProductModel &product, Look look,
               QWidget *parent = nullptr);

    static int heightOf(Look look) { return look == Look::layout2 ? 100 : 92; }
    // The price as the row shows it: the symbol and the price's plain number ("120.0").
    static QString priceFor(const ProductModel &product, Look look);

    QString nameText() const;
    QString priceText() const;
    bool showsInBill() const { return m_inBill; }
    ProductRowAction *action() const { return m_action; }

private:
    bool m_inBill;
    CustomText *m_name;
    CustomText *m_price;
    ProductRowAction *m_action;
};
