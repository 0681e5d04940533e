#include "app/modules/pos/views/customer_dialog.h"

#include "app/helpers/country_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos/views/pos_fields.h"
#include "app/utils/country_list.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using Focus = PosController::Focus;

namespace pos {

namespace {

ui::Item captioned(QWidget *field, const QString &caption)
{
    return ui::Item(new FormChildWithTitle(field, caption)).grow(1);
}

} // namespace

CustomerDialog::CustomerDialog(PosController &controller, bool small, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_small(small)
{
    setObjectName(u"posCustomerDialog"_s);
    PosController &c = controller;
    QPointer<PosController> owner(&c);
    const auto to = [this](Focus place) {
        return [this, place] {
            if (QWidget *next = placeOf(place))
                next->setFocus(Qt::TabFocusReason);
        };
    };
    const auto field = [this](Focus place, TextField &text, pos_fields::Look look) {
        CustomInputFormField *input = pos_fields::text(text, std::move(look));
        m_fields.insert(place, input);
        return input;
    };
    const bool gst = isGSTEnabled();
    CustomInputFormField *phone =
        field(Focus::phone, c.phoneController, {.digits = true, .onEnter = [this] { search(); }});
    phone->setObjectName(u"billToPhone"_s);
    CustomInputFormField *name =
        field(Focus::customerName, c.customerNameController,
              {.onEnter = gst ? to(Focus::customerTreatment) : std::function<void()>{}});
    name->setObjectName(u"billToName"_s);
    auto *search = dialog_buttons::makeSaveButton(u"Search"_s, this);
    search->setObjectName(u"billToSearch"_s);
    search->setFixedWidth(100);
    connect(search, &IconButtonV2::tapped, this, [this] { this->search(); });
    m_search = search;

    if (gst) {
        m_treatment = new CustomDropDownList(
            u"B2C/B2B"_s, {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}},
            [owner](const QString &value, QWidget *) {
                if (owner && !value.isEmpty() && value != owner->customerTreatment())
                    owner->setCustomerTreatment(value);
            });
        m_treatment->setObjectName(u"billToTreatment"_s);
        m_treatmentPlace = new QStackedWidget;
        m_treatmentPlace->addWidget(m_treatment);
        auto *spinner = new CircularProgress(24, 3);
        spinner->setValue(std::nullopt);
        m_treatmentPlace->addWidget(ui::widget(ui::row({spinner, ui::stretch()}, 0)));
        showTreatment();
        rx::observe(this, {&c.refreshTrigger, &c.isLoading}, &CustomerDialog::showTreatment);
    }
    CustomInputFormField *address1 = field(Focus::address1, c.address1Controller, {});
    address1->setObjectName(u"billToAddress"_s);
    CustomInputFormField *pincode = field(
        Focus::pincode, c.pincodeController,
        {.digits = true, .onEnter = small ? std::function<void()>{} : to(Focus::customerSave)});
    pincode->setObjectName(u"billToPincode"_s);

    m_state = new StateDropdownSearch(c.stateController, c.stateCodeController);
    m_state->setObjectName(u"billToState"_s);
    m_country = new CountryDropDownSearch(c.countryController, countryNames(), {},
                                          PickerOptions{.nextFocus = m_state->lineEdit()});
    m_country->setObjectName(u"billToCountry"_s);

    QWidget *treatment = m_treatmentPlace;
    if (small) {
        m_state->setNextFocus(pincode->lineEdit());
        auto *column = ui::column(
            {ui::row({captioned(phone, u"Phone No"_s), ui::aligned(search, Qt::AlignBottom)})},
            ui::space::normal);
        auto *nameRow = ui::row({captioned(name, u"Name"_s)});
        if (treatment)
            ui::addItems(nameRow, {captioned(treatment, u"Type"_s)});
        ui::addItems(column, {ui::widget(nameRow), new FormChildWithTitle(address1, u"Address"_s),
                              new FormChildWithTitle(m_country, u"Country"_s),
                              new FormChildWithTitle(m_state, u"State"_s),
                              new FormChildWithTitle(pincode, u"Pincode"_s)});
        ui::setLayout(this, column);
    } else {
        CustomInputFormField *address2 = field(Focus::address2, c.address2Controller, {});
        address2->setObjectName(u"billToAddress2"_s);
        CustomInputFormField *city = field(Focus::city, c.cityController, {});
        city->setObjectName(u"billToCity"_s);
        CustomInputFormField *stateCode = pos_fields::text(
            c.stateCodeController, {.isStatic = true, .onEnter = to(Focus::customerSave)});
        stateCode->setObjectName(u"billToStateCode"_s);
        // The state is the last choice before Save.
        connect(m_state, &SearchPickerBase::chosen, this,
                [this, to] { QTimer::singleShot(0, this, to(Focus::customerSave)); });
        auto *first = ui::row({captioned(phone, u"Phone No"_s),
                               ui::aligned(search, Qt::AlignBottom), captioned(name, u"Name"_s)});
        if (treatment)
            ui::addItems(first, {captioned(treatment, u"Tax Treatment"_s)});
        ui::setLayout(
            this,
            ui::column(
                {ui::widget(first),
                 ui::row({captioned(address1, u"Address"_s), captioned(address2, u"Address 2"_s)}),
                 ui::row({captioned(city, u"City"_s), captioned(pincode, u"Pincode"_s)}),
                 ui::row({captioned(m_country, u"Country"_s), captioned(m_state, u"State"_s),
                          captioned(stateCode, u"State Code"_s)})},
                ui::space::normal));
        dialog_keys::bindSaveAndEscape(this);
    }

    connect(&c, &PosController::focusRequested, this, [this](PosController::FocusTarget target) {
        // Without the treatment list the address is next.
        Focus place = target.place;
        if (place == Focus::customerTreatment && !m_treatment)
            place = Focus::address1;
        if (QWidget *next = placeOf(place))
            next->setFocus(Qt::TabFocusReason);
    });
    QTimer::singleShot(0, phone, [phone] { phone->lineEdit()->setFocus(Qt::PopupFocusReason); });
}

CustomInputFormField *CustomerDialog::field(PosController::Focus place) const
{
    return m_fields.value(place);
}

bool CustomerDialog::showsSpinner() const
{
    return m_treatmentPlace && m_treatmentPlace->currentIndex() == 1;
}

QWidget *CustomerDialog::placeOf(PosController::Focus place) const
{
    if (place == Focus::customerTreatment)
        return m_treatment ? m_treatment->comboBox() : nullptr;
    if (place == Focus::country)
        return m_country->lineEdit();
    if (place == Focus::state)
        return m_state->lineEdit();
    if (place == Focus::customerSave) {
        DialogFrame *frame = dialog_keys::frameOf(const_cast<CustomerDialog *>(this));
        return frame ? frame->saveButton() : nullptr;
    }
    CustomInputFormField *input = m_fields.value(place);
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

void CustomerDialog::search()
{
    if (m_controller)
        QCoro::connect(m_controller->handlePhoneNumberSearch(), m_controller.data(), [] {});
}

// Alt+Enter presses the frame's Save, so the key and the button run the one handler once.
void CustomerDialog::save()
{
    dialog_keys::pressSave(this);
}

CustomDialogue *showCustomerDialog(PosController &controller, QWidget *context)
{
    auto *view = new CustomerDialog(
        controller, ResponsiveWidget::isSmallScreen(CustomDialogue::hostWindow(context)));
    // Save closes first; the second save step runs once it has gone.
    return dialog_keys::showWide(
        u"Bill To"_s, view,
        [owner = QPointer(&controller)] {
            if (owner)
                QCoro::connect(owner->saveStep2Handler(), owner.data(), [] {});
        },
        context);
}

} // namespace pos
