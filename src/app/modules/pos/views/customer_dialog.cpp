#include "app/modules/pos/views/customer_dialog.h"

#include "app/helpers/settings_getters.h"
#include "app/modules/pos/views/pos_fields.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/layout_builder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using Focus = PosController::Focus;

namespace pos {

CustomerDialog::CustomerDialog(PosController &controller, bool small, QWidget *parent)
    : BillToForm(small, parent)
    , m_controller(&controller)
{
    setObjectName(u"posCustomerDialog"_s);
    PosController &c = controller;
    const bool gst = isGSTEnabled();
    CustomInputFormField *phone =
        addField(Focus::phone, c.contact.phoneController,
                 {.digits = true, .onEnter = [this] { search(); }}, u"billToPhone"_s);
    CustomInputFormField *name =
        addField(Focus::customerName, c.contact.customerNameController,
                 {.onEnter = gst ? toPlace(Focus::customerTreatment) : std::function<void()>{}},
                 u"billToName"_s);
    CustomInputFormField *address1 =
        addField(Focus::address1, c.contact.address1Controller, {}, u"billToAddress"_s);
    CustomInputFormField *pincode = addField(
        Focus::pincode, c.contact.pincodeController,
        {.digits = true, .onEnter = small ? std::function<void()>{} : toPlace(Focus::customerSave)},
        u"billToPincode"_s);
    makeParts(c, gst);

    if (m_treatment) {
        m_treatmentPlace = new QStackedWidget;
        m_treatmentPlace->addWidget(m_treatment);
        auto *spinner = new CircularProgress(24, 3);
        spinner->setValue(std::nullopt);
        m_treatmentPlace->addWidget(ui::widget(ui::row({spinner, ui::stretch()}, 0)));
        showTreatment();
        rx::observe(this, {&c.refreshTrigger, &c.isLoading}, &CustomerDialog::showTreatment);
    }

    if (small) {
        statePicker()->setNextFocus(pincode->lineEdit());
        layOutSmall(phone, name, m_treatmentPlace, address1, pincode);
    } else {
        CustomInputFormField *address2 =
            addField(Focus::address2, c.contact.address2Controller, {}, u"billToAddress2"_s);
        CustomInputFormField *city =
            addField(Focus::city, c.contact.cityController, {}, u"billToCity"_s);
        CustomInputFormField *stateCode =
            pos_fields::text(c.contact.stateCodeController,
                             {.isStatic = true, .onEnter = toPlace(Focus::customerSave)});
        stateCode->setObjectName(u"billToStateCode"_s);
        // The state is the last choice before Save.
        connect(statePicker(), &SearchPickerBase::chosen, this,
                [this] { QTimer::singleShot(0, this, toPlace(Focus::customerSave)); });
        layOutLarge(
            phone, name, m_treatmentPlace,
            {ui::row({captioned(address1, u"Address"_s), captioned(address2, u"Address 2"_s)}),
             ui::row({captioned(city, u"City"_s), captioned(pincode, u"Pincode"_s)}),
             ui::row({captioned(countryPicker(), u"Country"_s),
                      captioned(statePicker(), u"State"_s),
                      captioned(stateCode, u"State Code"_s)})});
    }

    connect(&c, &PosController::focusRequested, this, [this](PosController::FocusTarget target) {
        // Without the treatment list the address is next.
        Focus place = target.place;
        if (place == Focus::customerTreatment && !m_treatment)
            place = Focus::address1;
        focusAt(int(place));
    });
}

bool CustomerDialog::showsSpinner() const
{
    return m_treatmentPlace && m_treatmentPlace->currentIndex() == 1;
}

QWidget *CustomerDialog::placeAt(int at) const
{
    const auto place = Focus(at);
    if (place == Focus::customerTreatment)
        return m_treatment ? m_treatment->comboBox() : nullptr;
    if (place == Focus::country)
        return countryPicker()->lineEdit();
    if (place == Focus::state)
        return statePicker()->lineEdit();
    if (place == Focus::customerSave) {
        DialogFrame *frame = dialog_keys::frameOf(const_cast<CustomerDialog *>(this));
        return frame ? frame->saveButton() : nullptr;
    }
    CustomInputFormField *input = fieldAt(at);
    return input ? input->lineEdit() : nullptr;
}

void CustomerDialog::showTreatment()
{
    if (!m_controller || !m_treatment)
        return;
    if (m_treatment->value() != m_controller->customerTreatment())
        m_treatment->setValue(m_controller->customerTreatment());
    m_treatmentPlace->setCurrentIndex(m_controller->isLoading() ? 1 : 0);
}

CustomDialogue *showCustomerDialog(PosController &controller, QWidget *context)
{
    // Save closes first; the second save step runs once it has gone.
    return showBillTo([&controller](bool small) { return new CustomerDialog(controller, small); },
                      [owner = QPointer(&controller)] {
                          if (owner)
                              startTask(owner->saveStep2Handler());
                      },
                      context);
}

} // namespace pos
