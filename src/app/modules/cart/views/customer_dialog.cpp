#include "app/modules/cart/views/customer_dialog.h"

#include "app/helpers/settings_getters.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"

#include <QComboBox>
#include <QLineEdit>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace cart {

CustomerDialog::CustomerDialog(CartController &controller, bool small, QWidget *parent)
    : BillToForm(small, parent)
    , m_controller(&controller)
{
    setObjectName(u"cartCustomerDialog"_s);
    CartController &c = controller;
    const bool gst = isGSTEnabled();
    CustomInputFormField *phone =
        addField(Focus::phone, c.contact.phoneController,
                 {.digits = true, .onEnter = [this] { search(); }}, u"billToPhone"_s);
    // Without the treatment list the step from the name leads nowhere.
    CustomInputFormField *name = addField(
        Focus::name, c.contact.customerNameController,
        {.onEnter = gst ? toPlace(Focus::taxTreatment) : std::function<void()>{}}, u"billToName"_s);
    CustomInputFormField *address =
        addField(Focus::address, c.contact.address1Controller, {}, u"billToAddress"_s);
    CustomInputFormField *pincode =
        addField(Focus::pincode, c.contact.pincodeController, {.digits = true}, u"billToPincode"_s);
    makeParts(c, gst, PickerOptions{.nextFocus = pincode->lineEdit()});
    if (m_treatment)
        m_treatment->setValue(c.customerTreatment());

    if (small)
        layOutSmall(phone, name, m_treatment, address, pincode);
    else
        layOutLarge(
            phone, name, m_treatment,
            {ui::row({captioned(address, u"Address"_s), captioned(countryPicker(), u"Country"_s)}),
             ui::row({captioned(statePicker(), u"State"_s), captioned(pincode, u"Pincode"_s)})});

    connect(&c, &CartController::focusRequested, this, [this](Focus place) {
        if (place == Focus::taxTreatment && m_treatment)
            m_treatment->setValue(m_controller ? m_controller->customerTreatment() : QString());
        focusAt(int(place));
    });
}

QWidget *CustomerDialog::placeAt(int place) const
{
    switch (Focus(place)) {
    case Focus::taxTreatment: return m_treatment ? m_treatment->comboBox() : nullptr;
    case Focus::country: return countryPicker()->lineEdit();
    case Focus::state: return statePicker()->lineEdit();
    default: break;
    }
    CustomInputFormField *input = fieldAt(place);
    return input ? input->lineEdit() : nullptr;
}

CustomDialogue *showCustomerDialog(CartController &controller, QWidget *context)
{
    // Save closes first; the checkout runs once it has gone, so its messages show over the cart.
    return showBillTo([&controller](bool small) { return new CustomerDialog(controller, small); },
                      [owner = QPointer(&controller)] {
                          if (owner)
                              startTask(owner->saveCartHandler());
                      },
                      context);
}

} // namespace cart
