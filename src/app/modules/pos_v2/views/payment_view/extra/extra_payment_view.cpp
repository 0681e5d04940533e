#include "app/modules/pos_v2/views/payment_view/extra/extra_payment_view.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/payment_view/payment_buttons.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_text.h"
#include "app/widgets/user_dropdown_search.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> staffOffered(bool everyUser)
{
    const auto *users = provided::find<UserListSource>();
    if (!users)
        return {};
    return everyUser ? users->userList().get() : users->activeUsers();
}

bool salePersonEnabled()
{
    const SessionState *session = SessionState::instance();
    return session && session->businessSettings().posSettings.isSalePersonEnabled;
}

// The one-line text of the controller, grown to `lines` lines: the sale note.
CustomInputFormField *noteEditor(TextField &field, int lines)
{
    CustomInputFormField::Options o;
    o.initialValue = field.value();
    o.maxLine = lines;
    o.textAlign = Qt::AlignLeft;
    o.required = false;
    o.hintText = field.label();
    auto *editor = new CustomInputFormField(std::move(o));
    editor->setObjectName(u"saleNote"_s);
    QObject::connect(editor, &CustomInputFormField::textChanged, &field,
                     [&field](const QString &text) { field.setValue(text); });
    QObject::connect(&field, &FieldBase::valueChanged, editor, [editor, &field] {
        if (editor->text() != field.value())
            editor->setText(field.value());
    });
    return editor;
}

} // namespace

QCoro::Task<std::optional<QString>> selectDateAndTime(QPointer<QWidget> parent)
{
    const std::optional<QDateTime> chosen =
        co_await selectDateTime(std::move(parent), QDateTime::currentDateTime());
    if (!chosen)
        co_return std::nullopt;
    co_return formatting::date(*chosen, u"dd-MM-yyyy HH:mm");
}

ExtraPaymentView::ExtraPaymentView(PosV2Controller &controller, bool isSmall, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_isSmall(isSmall)
{
    setObjectName(u"extraPaymentView"_s);
    QPointer<PosV2Controller> owner(&controller);

    m_project = new ProjectDropDownSearch();
    m_project->setObjectName(u"extraProject"_s);
    followTextField(*m_project, controller.projectNameController);
    m_project->onSelected([owner](const ProjectModel &project) {
        if (!owner)
            return;
        owner->projectNameController.setValue(project.name.value_or(QString()));
        owner->selectedProject.set(project);
    });

    m_customer = new CustomerDropDownSearch({u"sundry-debtors"_s, u"sundry-creditors"_s});
    m_customer->setObjectName(u"extraCustomer"_s);
    payment_buttons::bindCustomerPicker(*m_customer, controller);

    // A small screen offers every user as staff, whatever the sale-person setting.
    if (isSmall || salePersonEnabled()) {
        m_staff = new UserDropDownSearch(staffOffered(isSmall));
        m_staff->setObjectName(u"extraStaff"_s);
        payment_buttons::bindStaffPicker(*m_staff, controller);
    }

    CustomInputFormField::Options date;
    date.initialValue = controller.saleDateController.value();
    date.maxLine = 1;
    date.isStatic = true;
    date.required = false;
    date.textAlign = Qt::AlignLeft;
    date.hintText = u"dd-MM-yyyy HH:mm"_s;
    date.ontap = [this] { startTask(changeDate()); };
    m_date = new CustomInputFormField(std::move(date));
    m_date->setObjectName(u"extraDate"_s);
    connect(&controller.saleDateController, &FieldBase::valueChanged, m_date, [this, owner] {
        if (owner)
            m_date->setText(owner->saleDateController.value());
    });

    // The two tax lists write the one treatment.
    m_gstShown = isGSTEnabled();
    m_vatShown = isVATEnabled();
    m_gst.setChoices({{QString(), QString()}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}});
    m_gst.setHint(u"Tax Type"_s);
    m_vat.setChoices({{u"Domestic"_s, u"Domestic"_s},
                      {u"Intra GCC"_s, u"Intra GCC"_s},
                      {u"Outside GCC"_s, u"Outside GCC"_s}});
    m_vat.setHint(u"Vat Type"_s);
    // A treatment of the other list shows as no choice in this one.
    const auto showTreatment = [this, owner] {
        if (!owner)
            return;
        m_gst.load(owner->gstType());
        m_vat.load(owner->gstType());
    };
    showTreatment();
    connect(&controller.gstType, &RxBase::changed, this, showTreatment);
    for (ChoiceField *list : {&m_gst, &m_vat}) {
        connect(list, &FieldBase::valueChanged, this, [owner, list] {
            if (owner && list->isDirty())
                owner->gstType.set(list->value());
        });
    }

    FormGroup tax;
    if (m_gstShown)
        tax.add(m_gst);
    if (m_vatShown)
        tax.add(m_vat);
    controller.eWayBillNoController.setLabel(u"E-Way Bill No."_s);
    if (!isSmall)
        tax.add(controller.eWayBillNoController);
    m_taxForm = new FormView(tax, this);
    m_taxForm->setMaxColumns(3);

    // The bill discount, as in the discount dialog.
    const bool discountAllowed = controller.isDiscountAlterationAllowed();
    m_discountType.setChoices({{u"1"_s, u"Amount"_s}, {u"2"_s, u"Percentage"_s}});
    m_discountType.setLabel(QString());
    m_discountType.load(QString::number(controller.billDiscountType()));
    m_discountType.setEnabled(discountAllowed);
    controller.billDiscountController.setLabel(u"Discount"_s);
    controller.billDiscountController.setHint(u"0.0"_s);
    controller.billDiscountController.setEnabled(discountAllowed);
    m_discountForm =
        new FormView(FormGroup{m_discountType, controller.billDiscountController}, this);
    m_discountForm->setMaxColumns(1);
    pos_entry::numberEntry(discountInput());
    connect(&m_discountType, &FieldBase::valueChanged, this, [this, owner] {
        if (owner && !m_discountType.value().isEmpty())
            owner->billDiscountType.set(m_discountType.value().toInt());
    });
    connect(&controller.billDiscountType, &RxBase::changed, this, [this, owner] {
        if (owner)
            m_discountType.setValue(QString::number(owner->billDiscountType()));
    });
    connect(&controller.billDiscountController, &FieldBase::valueChanged, this, [owner] {
        if (owner)
            owner->viewRefresh.refresh();
    });
    if (QLineEdit *edit = discountInput()) {
        // Enter closes the panel without saving: the discount is already in the bill.
        connect(edit, &QLineEdit::returnPressed, this, [this, owner] {
            if (owner)
                owner->viewRefresh.refresh();
            payment_buttons::closePanel(this);
        });
    }

    controller.staffNoteController.setLabel(u"Sale Note"_s);
    m_note = noteEditor(controller.staffNoteController, isSmall ? 4 : 5);
    m_save = payment_buttons::saveArrow(controller, this);

    QWidget *discountBox = ui::bordered(ui::widget(ui::column({m_discountForm}), {8, 8, 8, 8}));
    const auto captioned = [](const QString &caption, QWidget *input) {
        return ui::Item(ui::formRow(caption, input)).grow(1);
    };
    auto *content = new QWidget;
    if (isSmall) {
        auto *column = ui::column({discountBox, ui::formRow(u"Project"_s, m_project),
                                   ui::formRow(u"Customer"_s, m_customer)});
        if (m_staff)
            ui::addItems(column, {ui::formRow(u"Staff"_s, m_staff)});
        ui::addItems(column, {ui::formRow(u"Date"_s, m_date), m_taxForm,
                              ui::formRow(u"Sale Note"_s, m_note), m_save, ui::stretch()});
        ui::setLayout(content, column, {12, 12, 12, 12});
        ui::setLayout(this, ui::column({ui::scrolling(content)}, 0));
        return;
    }
    auto *parties =
        ui::row({captioned(u"Project"_s, m_project), captioned(u"Customer"_s, m_customer)});
    if (m_staff)
        ui::addItems(parties, {captioned(u"Sale Person"_s, m_staff)});
    auto *column =
        ui::column({parties, ui::row({captioned(u"Date"_s, m_date), ui::Item(m_taxForm).grow(3)}),
                    discountBox, ui::formRow(u"Sale Note"_s, m_note), ui::stretch()});
    ui::setLayout(content, column, {16, 16, 16, 16});
    m_cancel = payment_buttons::cancelButton(this);
    ui::setLayout(
        this, ui::column({ui::Item(ui::scrolling(content)).grow(1),
                          ui::widget(ui::row({ui::stretch(), m_cancel, m_save}), {16, 8, 16, 16})},
                         0));
}

QWidget *ExtraPaymentView::gstInput() const
{
    return m_gstShown ? m_taxForm->inputOf(&m_gst) : nullptr;
}

QWidget *ExtraPaymentView::vatInput() const
{
    return m_vatShown ? m_taxForm->inputOf(&m_vat) : nullptr;
}

QLineEdit *ExtraPaymentView::eWayBillInput() const
{
    return m_isSmall || !m_controller
               ? nullptr
               : qobject_cast<QLineEdit *>(m_taxForm->inputOf(&m_controller->eWayBillNoController));
}

QLineEdit *ExtraPaymentView::discountInput() const
{
    return m_controller ? qobject_cast<QLineEdit *>(
                              m_discountForm->inputOf(&m_controller->billDiscountController))
                        : nullptr;
}

QCoro::Task<> ExtraPaymentView::changeDate()
{
    QPointer<ExtraPaymentView> self(this);
    if (!m_controller)
        co_return;
    QCoro::Task<bool> allowed =
        guarded::allowed({.permission = PosV2Controller::dateAlterationRight.toString()});
    if (!co_await std::move(allowed) || !self)
        co_return;
    const std::optional<QString> chosen = co_await selectDateAndTime(self.data());
    if (!self || !self->m_controller || !chosen)
        co_return;
    self->m_controller->saleDateController.setValue(*chosen);
}
