#include "app/modules/cart/views/customer_dialog.h"

#include "app/helpers/country_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos/views/pos_fields.h"
#include "app/theme/theme_helper.h"
#include "app/utils/country_list.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace cart {

namespace {

ui::Item captioned(QWidget *field, const QString &caption, int grow = 1)
{
    return ui::Item(new FormChildWithTitle(field, caption)).grow(grow);
}

} // namespace

CustomerDialog::CustomerDialog(CartController &controller, bool small, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_small(small)
{
    setObjectName(u"cartCustomerDialog"_s);
    CartController &c = controller;
    QPointer<CartController> owner(&c);
    const auto to = [this](Focus place) {
        return [this, place] {
            if (QWidget *next = placeOf(place))
                next->setFocus(Qt::TabFocusReason);
        };
    };
    const auto field = [this](Focus place, TextField &text, pos_fields::Look look,
                              const QString &name) {
        CustomInputFormField *input = pos_fields::text(text, std::move(look));
        input->setObjectName(name);
        m_fields.insert(place, input);
        return input;
    };
    const bool gst = isGSTEnabled();
    CustomInputFormField *phone =
        field(Focus::phone, c.phoneController, {.digits = true, .onEnter = [this] { search(); }},
              u"billToPhone"_s);
    // Without the treatment list the step from the name leads nowhere.
    CustomInputFormField *name = field(
        Focus::name, c.nameController,
        {.onEnter = gst ? to(Focus::taxTreatment) : std::function<void()>{}}, u"billToName"_s);
    IconButtonV2::Options find;
    find.title = u"Search"_s;
    find.icon = u":/assets/icons/search.svg"_s;
    find.titleColor = ThemeHelper::roles().onPrimary;
    find.iconColor = ThemeHelper::roles().onPrimary;
    find.bgColor = ThemeHelper::roles().primary;
    find.showBorder = false;
    find.verticalPadding = 10;
    find.horizontalPadding = 14;
    find.onTap = [this] { this->search(); };
    auto *search = new IconButtonV2(find, this);
    search->setObjectName(u"billToSearch"_s);
    m_search = search;

    if (gst) {
        m_treatment = new CustomDropDownList(
            u"B2C/B2B"_s, {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}},
            [owner](const QString &value, QWidget *) {
                if (owner && !value.isEmpty() && value != owner->customerTreatment())
                    owner->setCustomerTreatment(value);
            });
        m_treatment->setObjectName(u"billToTreatment"_s);
        m_treatment->setValue(c.customerTreatment());
    }
    CustomInputFormField *address =
        field(Focus::address, c.addressController, {}, u"billToAddress"_s);
    CustomInputFormField *pincode =
        field(Focus::pincode, c.pincodeController, {.digits = true}, u"billToPincode"_s);
    m_state = new StateDropdownSearch(c.stateController, c.stateCodeController,
                                      PickerOptions{.nextFocus = pincode->lineEdit()});
    m_state->setObjectName(u"billToState"_s);
    m_country = new CountryDropDownSearch(c.countryController, countryNames(), {},
                                          PickerOptions{.nextFocus = m_state->lineEdit()});
    m_country->setObjectName(u"billToCountry"_s);

    if (small) {
        auto *nameRow = ui::row({captioned(name, u"Name"_s, 3)});
        if (m_treatment)
            ui::addItems(nameRow, {captioned(m_treatment, u"Type"_s, 1)});
        ui::setLayout(
            this, ui::column({ui::row({captioned(phone, u"Phone No"_s),
                                       ui::aligned(search, Qt::AlignBottom)}),
                              ui::widget(nameRow), new FormChildWithTitle(address, u"Address"_s),
                              new FormChildWithTitle(m_country, u"Country"_s),
                              new FormChildWithTitle(m_state, u"State"_s),
                              new FormChildWithTitle(pincode, u"Pincode"_s)},
                             ui::space::normal));
    } else {
        auto *first = ui::row({captioned(phone, u"Phone No"_s),
                               ui::aligned(search, Qt::AlignBottom), captioned(name, u"Name"_s)});
        if (m_treatment)
            ui::addItems(first, {captioned(m_treatment, u"Tax Treatment"_s)});
        ui::setLayout(
            this,
            ui::column(
                {ui::widget(first),
                 ui::row({captioned(address, u"Address"_s), captioned(m_country, u"Country"_s)}),
                 ui::row({captioned(m_state, u"State"_s), captioned(pincode, u"Pincode"_s)})},
                ui::space::normal));
        dialog_keys::bindSaveAndEscape(this);
    }

    connect(&c, &CartController::focusRequested, this, [this](Focus place) {
        if (place == Focus::taxTreatment && m_treatment)
            m_treatment->setValue(m_controller ? m_controller->customerTreatment() : QString());
        if (QWidget *next = placeOf(place))
            next->setFocus(Qt::TabFocusReason);
    });
    QTimer::singleShot(0, phone, [phone] { phone->lineEdit()->setFocus(Qt::PopupFocusReason); });
}

QWidget *CustomerDialog::placeOf(Focus place) const
{
    switch (place) {
    case Focus::taxTreatment: return m_treatment ? m_treatment->comboBox() : nullptr;
    case Focus::country: return m_country->lineEdit();
    case Focus::state: return m_state->lineEdit();
    default: break;
    }
    CustomInputFormField *input = m_fields.value(place);
    return input ? input->lineEdit() : nullptr;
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

CustomDialogue *showCustomerDialog(CartController &controller, QWidget *context)
{
    auto *view = new CustomerDialog(
        controller, ResponsiveWidget::isSmallScreen(CustomDialogue::hostWindow(context)));
    // Save closes first; the checkout runs once it has gone, so its messages show over the cart.
    return dialog_keys::showWide(
        u"Bill To"_s, view,
        [owner = QPointer(&controller)] {
            if (owner)
                QCoro::connect(owner->saveCartHandler(), owner.data(), [] {});
        },
        context);
}

} // namespace cart
