#pragma once

#include "app/core/form_field.h"

#include <QPointer>
#include <QWidget>

class CartController;
class CustomDialogue;
class CustomText;
class FormView;
class IconButtonV2;
class QLineEdit;

namespace cart {

// "Apply Discount" of the cart: the bill discount as an amount or a percentage of the sub total,
// with the totals it gives shown as it is typed. Everything it edits is the cart's, so the
// discount stays when it closes; it never closes with the field empty ("0.0" stands for none).
class DiscountDialogue : public QWidget
{
    Q_OBJECT
public:
    explicit DiscountDialogue(CartController &controller, QWidget *parent = nullptr);

    // The kind: "1" an amount, "2" a percentage.
    ChoiceField &discountType() { return m_type; }
    QWidget *typeInput() const;
    QLineEdit *discountInput() const;
    CustomText *subTotalShown() const { return m_subTotal; }
    CustomText *discountShown() const { return m_discount; }
    CustomText *totalShown() const { return m_total; }
    IconButtonV2 *confirmButton() const { return m_confirm; }

private:
    void showTotals();
    void confirm();

    QPointer<CartController> m_controller;
    ChoiceField m_type{QStringLiteral("Discount Type")};
    FormView *m_form;
    CustomText *m_subTotal;
    CustomText *m_discount;
    CustomText *m_total;
    IconButtonV2 *m_confirm;
};

// The dialog 500 wide over `context`'s window; a press beside it leaves it open.
CustomDialogue *showDiscountDialogue(CartController &controller, QWidget *context = nullptr);

} // namespace cart
