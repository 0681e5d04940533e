#pragma once

#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/pos/views/bill_to_form.h"

#include <QPointer>

class CustomDialogue;
class CustomInputFormField;

namespace cart {

// "Bill To" of the cart: the customer found by phone or typed as a new one, the tax treatment
// (with GST) and the address. Every text is the cart's, so what was typed is there again when
// it is reopened; Save closes it and then checks out.
class CustomerDialog : public BillToForm
{
    Q_OBJECT
public:
    using Focus = CartController::Focus;

    CustomerDialog(CartController &controller, bool small, QWidget *parent = nullptr);

    CustomInputFormField *field(Focus place) const { return fieldAt(int(place)); }
    QWidget *placeOf(Focus place) const { return placeAt(int(place)); }

private:
    QWidget *placeAt(int place) const override;

    QPointer<CartController> m_controller;
};

// Opens "Bill To" over `context`'s window. Its Save checks out once it has gone.
CustomDialogue *showCustomerDialog(CartController &controller, QWidget *context = nullptr);

} // namespace cart
