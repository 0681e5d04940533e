#include "app/modules/pos_v2/views/customer_dialog.h"

#include "app/helpers/country_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/utils/country_list.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

void digitsOnly(QLineEdit *edit)
{
    if (!edit)
        return;
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

void searchPhone(PosV2Controller *controller)
{
    if (controller)
        startTask(controller->handlePhoneNumberSearch());
}

} // namespace

CustomerDialog::CustomerDialog(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"customerDialog"_s);
    m_type.setChoices({{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}});
    m_type.setHint(u"B2C/B2B"_s);
    m_type.load(controller.customerTreatment());
    m_typeShown = isGSTEnabled();
    controller.contact.customerNameController.setLabel(u"Name"_s);

    FormGroup group{controller.contact.phoneController, controller.contact.customerNameController};
    if (m_typeShown)
        group.add(m_type);
    group.add(controller.contact.address1Controller)
        .add(controller.contact.address2Controller)
        .add(controller.contact.cityController)
        .add(controller.contact.pincodeController)
        .add(controller.contact.stateCodeController);
    controller.contact.stateCodeController.setReadOnly(true);
    m_form = new FormView(group, this);
    m_form->setMaxColumns(3);
    digitsOnly(input(&controller.contact.phoneController));
    digitsOnly(input(&controller.contact.pincodeController));

    m_search = dialog_buttons::makeSaveButton(u"Search"_s, this);
    m_search->setObjectName(u"phoneSearch"_s);
    QPointer<PosV2Controller> owner(&controller);
    connect(m_search, &IconButtonV2::tapped, this, [owner] { searchPhone(owner); });
    if (QLineEdit *phone = input(&controller.contact.phoneController)) {
        connect(phone, &QLineEdit::returnPressed, this, [owner] { searchPhone(owner); });
        phone->setFocus();
    }

    QWidget *pincode = input(&controller.contact.pincodeController);
    m_state = new StateDropdownSearch(controller.contact.stateController,
                                      controller.contact.stateCodeController,
                                      PickerOptions{.nextFocus = pincode});
    m_country = new CountryDropDownSearch(controller.contact.countryController, countryNames(), {},
                                          PickerOptions{.nextFocus = m_state->lineEdit()});

    connect(&m_type, &FieldBase::valueChanged, this, [this, owner] {
        if (owner && !m_type.value().isEmpty() && m_type.value() != owner->customerTreatment())
            owner->setCustomerTreatment(m_type.value());
    });
    // The lookup and the selection move the focus and change the treatment shown.
    connect(&controller, &PosV2Controller::focusRequested, this,
            [this, owner](PosV2Controller::Focus focus) {
                if (!owner)
                    return;
                using Focus = PosV2Controller::Focus;
                QWidget *to = nullptr;
                if (focus == Focus::customerName)
                    to = input(&owner->contact.customerNameController);
                else if (focus == Focus::customerType)
                    to = m_typeShown ? m_form->inputOf(&m_type)
                                     : input(&owner->contact.address1Controller);
                else if (focus == Focus::customerAddress)
                    to = input(&owner->contact.address1Controller);
                if (to)
                    to->setFocus();
            });
    connect(&controller.viewRefresh, &RxBase::changed, this, [this, owner] {
        if (owner && m_type.value() != owner->customerTreatment())
            m_type.load(owner->customerTreatment());
    });

    const auto captioned = [](const QString &caption, QWidget *picker) {
        return ui::Item(ui::widget(ui::column(
                            {new CustomText(caption, CustomText::style(13, 500)), picker}, 4)))
            .grow(1);
    };
    ui::setLayout(
        this,
        ui::column(
            {ui::row({ui::Item(m_form).grow(1), ui::aligned(m_search, Qt::AlignTop)}),
             ui::row({captioned(u"Country:"_s, m_country), captioned(u"State:"_s, m_state)})}),
        {8, 0, 8, 0});

    m_keys = !ResponsiveWidget::isSmallScreen(CustomDialogue::hostWindow(parent));
    if (m_keys) {
        dialog_keys::onSave(this, [this] { save(); });
    }
}

// Esc reaches the dialog from the field that has the focus, before the surface (which keeps a
// dialog that a tap beside does not close from closing on Esc too).
void CustomerDialog::keyPressEvent(QKeyEvent *event)
{
    if (m_keys && event->key() == Qt::Key_Escape) {
        event->accept();
        CustomDialogue::closeWith(this, QVariant());
        return;
    }
    QWidget::keyPressEvent(event);
}

QLineEdit *CustomerDialog::input(const FieldBase *field) const
{
    return qobject_cast<QLineEdit *>(m_form->inputOf(field));
}

// Alt+Enter presses the frame's Save, so the key and the button run the one handler once.
void CustomerDialog::save()
{
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *frame = qobject_cast<DialogFrame *>(up)) {
            frame->saveAction()->trigger();
            return;
        }
    }
}

CustomDialogue *showCustomerDialog(PosV2Controller &controller, bool isDirect,
                                   std::function<void()> callBack, QWidget *context)
{
    auto *view = new CustomerDialog(controller);
    QWidget *host = CustomDialogue::hostWindow(context);
    const bool small = ResponsiveWidget::isSmallScreen(host);
    const QSize window = host ? host->size() : QSize(1366, 768);
    // Save closes first; the checkout step (or the caller's action) runs once it has gone.
    auto then = [owner = QPointer(&controller), isDirect, callBack = std::move(callBack)] {
        if (isDirect) {
            if (callBack)
                callBack();
            return;
        }
        if (owner)
            startTask(owner->saveStep2Handler());
    };
    // On a large window a tap beside the box must not throw away the bill's customer; Esc and
    // Cancel still close it.
    return DialogFrame::show(
        u"Bill To"_s, view, DialogFrame::atOnce([] { return true; }),
        {.width = int(window.width() * 0.6), .dismissible = small, .then = std::move(then)},
        context);
}

CustomerView::CustomerView(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"customerView"_s);
    controller.contact.customerNameController.setLabel(u"Customer"_s);
    FormGroup group{controller.contact.phoneController, controller.contact.customerNameController,
                    controller.contact.emailController};
    m_form = new FormView(group, this);
    m_form->setMaxColumns(1);
    digitsOnly(input(&controller.contact.phoneController));
    m_search = dialog_buttons::makeSaveButton(u"Search"_s, this);
    m_search->setObjectName(u"phoneSearch"_s);
    QPointer<PosV2Controller> owner(&controller);
    connect(m_search, &IconButtonV2::tapped, this, [owner] { searchPhone(owner); });
    ui::setLayout(
        this, ui::column({ui::row({ui::Item(m_form).grow(1), ui::aligned(m_search, Qt::AlignTop)}),
                          ui::stretch()}));
}

QLineEdit *CustomerView::input(const FieldBase *field) const
{
    return qobject_cast<QLineEdit *>(m_form->inputOf(field));
}
