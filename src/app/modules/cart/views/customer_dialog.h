#pragma once

#include "app/modules/cart/controllers/cart_controller.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class CountryDropDownSearch;
class CustomDialogue;
class CustomDropDownList;
class CustomInputFormField;
class StateDropdownSearch;

namespace cart {

// "Bill To" of the cart: the customer found by phone or typed as a new one, the tax treatment
// (with GST) and the address. Every text is the cart's, so what was typed is there again when
// it is reopened; Save closes it and then checks out. The large form has Alt+Enter and Esc.
class CustomerDialog : public QWidget
{
    Q_OBJECT
public:
    using Focus = CartController::Focus;

    CustomerDialog(CartController &controller, bool small, QWidget *parent = nullptr);

    bool isSmall() const { return m_small; }
    CustomInputFormField *field(Focus place) const { return m_fields.value(place); }
    CustomDropDownList *treatmentList() const { return m_treatment; }
    QWidget *searchButton() const { return m_search; }
    CountryDropDownSearch *countryPicker() const { return m_country; }
    StateDropdownSearch *statePicker() const { return m_state; }
    QWidget *placeOf(Focus place) const;

    void save();

private:
    void search();

    QPointer<CartController> m_controller;
    bool m_small;
    QMap<Focus, CustomInputFormField *> m_fields;
    CustomDropDownList *m_treatment = nullptr;
    QWidget *m_search = nullptr;
    CountryDropDownSearch *m_country = nullptr;
    StateDropdownSearch *m_state = nullptr;
};

// Opens "Bill To" over `context`'s window: a sheet on a small window, else a box 60 % of the
// window wide that a press beside closes. Its Save checks out once it has gone.
CustomDialogue *showCustomerDialog(CartController &controller, QWidget *context = nullptr);

} // namespace cart
