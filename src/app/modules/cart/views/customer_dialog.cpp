#include "app/modules/cart/views/customer_dialog.h"

#include "app/helpers/country_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos/views/pos_fields.h"
#include "app/utils/country_list.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace cart {

namespace {

DialogFrame *frameOf(QWidget *view)
{
    for (QWidget *up = view ? view->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *frame = qobject_cast<DialogFrame *>(up))
            return frame;
    }
    return nullptr;
}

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
        m_treatment->setValue(c.customerTreatment());
    }
    CustomInputFormField *address = field(Focus::address, c.addressController, {},
                                          u"billToAddress"_s);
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
        ui::setLayout(this,
                      ui::column({ui::widget(first),
                                  ui::row({captioned(address, u"Address"_s),
                                           captioned(m_country, u"Country"_s)}),
                                  ui::row({captioned(m_state, u"State"_s),
                                           captioned(pincode, u"Pincode"_s)})},
                                 ui::space::normal));
        for (const QKeyCombination keys : {Qt::ALT | Qt::Key_Return, Qt::ALT | Qt::Key_Enter}) {
            auto *saveKey = new QShortcut(QKeySequence(keys), this);
            saveKey->setContext(Qt::WidgetWithChildrenShortcut);
            connect(saveKey, &QShortcut::activated, this, &CustomerDialog::save);
        }
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this,
                [this] { CustomDialogue::closeWith(this, QVariant()); });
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
    case Focus::taxTreatment:
        return m_treatment ? m_treatment->comboBox() : nullptr;
    case Focus::country:
        return m_country->lineEdit();
    case Focus::state:
        return m_state->lineEdit();
    default:
        break;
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
    if (DialogFrame *frame = frameOf(this))
        frame->saveAction()->trigger();
}

CustomDialogue *showCustomerDialog(CartController &controller, QWidget *context)
{
    QWidget *host = CustomDialogue::hostWindow(context);
    const bool small = ResponsiveWidget::isSmallScreen(host);
    const QSize window = host ? host->size() : QSize(1366, 768);
    auto *view = new CustomerDialog(controller, small);
    // Save closes first; the checkout runs once it has gone, so its messages show over the cart.
    auto then = [owner = QPointer(&controller)] {
        if (owner)
            QCoro::connect(owner->saveCartHandler(), owner.data(), [] {});
    };
    return DialogFrame::show(u"Bill To"_s, view, DialogFrame::atOnce([] { return true; }),
                             {.width = int(window.width() * 0.6), .then = std::move(then)},
                             context);
}

} // namespace cart
