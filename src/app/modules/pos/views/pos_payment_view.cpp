#include "app/modules/pos/views/pos_payment_view.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos/views/pos_fields.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_text.h"
#include "app/widgets/user_dropdown_search.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using Focus = PosController::Focus;

namespace {

constexpr int firstFocusMs = 100;

ui::Item titled(QWidget *field, const QString &caption, bool required = false)
{
    return ui::Item(new FormChildWithTitle(field, caption, required)).grow(1);
}

} // namespace

PosPaymentView::PosPaymentView(PosController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"posPaymentView"_s);
    QWidget *content = ui::widget(
        ui::column({firstRow(), secondRow(),
                    ui::row({ui::Item(discountPanel()).grow(1), ui::Item(documentsColumn()).grow(1),
                             titled(m_saleNote, u"Sale Note"_s)},
                            ui::space::large),
                    ui::stretch()},
                   ui::space::large));
    QScrollArea *scroll = ui::scrolling(content);
    ui::setLayout(this, ui::column({ui::Item(scroll).grow(1)}, 0));
    BusyOverlay::follow(this, controller.isLoading);
    rx::observe(this, {&controller.refreshTrigger}, &PosPaymentView::showFigures);
    showFigures();

    dialog_keys::onSave(this, [this] { proceed(); });
    dialog_keys::onKey(this, QKeySequence(Qt::ALT | Qt::Key_C),
                       [this] { quickSale(u"Cash Sale"_s); });
    dialog_keys::onKey(this, QKeySequence(Qt::ALT | Qt::Key_B),
                       [this] { quickSale(u"Bank Sale"_s); });
    dialog_keys::onKey(this, QKeySequence(Qt::ALT | Qt::Key_D), [this] { dueSale(); });
    dialog_keys::onEscape(this, [this] { CustomDialogue::closeWith(this, {}); });
}

QWidget *PosPaymentView::firstRow()
{
    PosController &c = *m_controller;
    QPointer<PosController> owner(&c);
    m_project = new ProjectDropDownSearch(PickerOptions{.hintText = u"Select Project"_s});
    m_project->setObjectName(u"quickSaleProject"_s);
    followTextField(*m_project, c.projectController);
    static_cast<ProjectDropDownSearch *>(m_project)->onSelected([owner](const ProjectModel &p) {
        if (!owner)
            return;
        owner->selectedProject = p;
        owner->projectController.setValue(p.name.value_or(QString()));
    });

    m_eWayBill = pos_fields::text(c.eWayBillController, {});
    m_eWayBill->setObjectName(u"quickSaleEWayBill"_s);

    auto *row = ui::row({titled(m_project, u"Project"_s)}, ui::space::large);
    const SessionState *session = SessionState::instance();
    if (session && session->businessSettings().posSettings.isSalePersonEnabled) {
        const UserListSource *users = provided::find<UserListSource>();
        auto *person = new UserDropDownSearch(users ? users->activeUsers() : QList<UserModel>{},
                                              PickerOptions{.hintText = u"Select Staff"_s});
        person->setObjectName(u"quickSaleSalePerson"_s);
        followTextField(*person, c.salePersonController);
        // The sale person leads on to the e-way bill, the next field of the row.
        person->setNextFocus(m_eWayBill->lineEdit());
        person->onSelected([owner](const UserModel &user) {
            if (!owner)
                return;
            owner->salePerson = user;
            owner->salePersonController.setValue(user.name.value_or(QString()));
        });
        m_salePerson = person;
        ui::addItems(row, {titled(person, u"Sale Person"_s)});
    }
    m_project->setNextFocus(m_salePerson ? m_salePerson->lineEdit() : m_eWayBill->lineEdit());
    ui::addItems(row, {titled(m_eWayBill, u"E-Way Bill No."_s)});
    return ui::widget(row);
}

QWidget *PosPaymentView::secondRow()
{
    PosController &c = *m_controller;
    QPointer<PosController> owner(&c);
    const bool backward = c.isDateAlterationAllowed();

    m_date = pos_fields::text(c.dateTimeController, {.isStatic = true, .onActivated = [this] {
                                                         pickDate(m_date, Focus::dialogDate);
                                                     }});
    m_date->setObjectName(u"quickSaleDate"_s);

    m_invoiceNo = pos_fields::text(c.invoiceNoController,
                                   {.hint = u"(Auto)"_s, .onEnter = chain(u"invoiceNo"_s)});
    m_invoiceNo->setObjectName(u"quickSaleInvoiceNo"_s);
    m_invoiceNo->setEnabled(backward);

    m_freight =
        pos_fields::text(c.freightController, {.decimal = true, .onEnter = chain(u"freight"_s)});
    m_freight->setObjectName(u"quickSaleFreight"_s);

    auto *row = ui::row({titled(m_date, u"Date"_s, true), titled(m_invoiceNo, u"Invoice No."_s),
                         titled(m_freight, u"Freight"_s)},
                        ui::space::large);
    if (isGSTEnabled()) {
        m_tax = new CustomDropDownList(
            u"Tax Type"_s, {{QString(), QString()}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}},
            [this, owner](const QString &value, QWidget *) {
                if (!owner)
                    return;
                owner->gstType = value;
                moveTo(owner->getNextFocusNodeHandler(true, -1, u"gstDropdownSD"));
            },
            {.initialvalue = c.gstType()});
        m_tax->setObjectName(u"quickSaleTaxType"_s);
        connect(&c.gstType, &RxBase::changed, m_tax, [this, owner] {
            if (owner && m_tax->value() != owner->gstType())
                m_tax->setValue(owner->gstType());
        });
        ui::addItems(row, {titled(m_tax, u"GST"_s)});
    }
    return ui::widget(row);
}

QWidget *PosPaymentView::discountPanel()
{
    PosController &c = *m_controller;
    QPointer<PosController> owner(&c);
    m_amount = new QRadioButton(u"Amount"_s);
    m_amount->setObjectName(u"quickSaleAmount"_s);
    m_percentage = new QRadioButton(u"Percentage"_s);
    m_percentage->setObjectName(u"quickSalePercentage"_s);
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(m_amount);
    kinds->addButton(m_percentage);
    const auto showKind = [this, owner] {
        if (!owner)
            return;
        const bool percentage = owner->discountType() == u"percentage";
        m_percentage->setChecked(percentage);
        m_amount->setChecked(!percentage);
    };
    showKind();
    connect(&c.discountType, &RxBase::changed, this, showKind);
    connect(m_amount, &QRadioButton::toggled, this, [owner](bool on) {
        if (owner && on)
            owner->discountType = u"fixed"_s;
    });
    connect(m_percentage, &QRadioButton::toggled, this, [owner](bool on) {
        if (owner && on)
            owner->discountType = u"percentage"_s;
    });

    const bool allowed = c.isDiscountAlterationAllowed();
    m_discount =
        pos_fields::text(c.discountController,
                         {.hint = u"0.0"_s, .decimal = true, .onEnter = chain(u"discountSD"_s)});
    m_discount->setObjectName(u"quickSaleDiscount"_s);
    m_discount->setEnabled(allowed);
    if (allowed)
        QTimer::singleShot(0, m_discount, [this] { m_discount->lineEdit()->setFocus(); });

    auto *figures = ui::column({}, 6);
    for (const QString &caption : {u"Sub Total :"_s, u"Discount :"_s, u"Total :"_s}) {
        auto *value = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignRight));
        m_figures.append(value);
        ui::addItems(figures, {ui::row({new CustomText(caption, CustomText::style(14, 400)),
                                        ui::stretch(), value},
                                       0)});
    }
    auto *panel =
        ui::column({ui::row({m_amount, m_percentage, ui::stretch()}),
                    new FormChildWithTitle(m_discount, u"Discount"_s), ui::tintedBox(figures)},
                   ui::space::normal);
    return ui::titled(u"Discount"_s, ui::widget(panel, {8, 8, 8, 8}));
}

QWidget *PosPaymentView::documentsColumn()
{
    PosController &c = *m_controller;
    m_purchaseOrderNo =
        pos_fields::text(c.purchaseOrderNoController, {.onEnter = chain(u"purchaseOrderSD"_s)});
    m_purchaseOrderNo->setObjectName(u"quickSalePurchaseOrderNo"_s);
    m_purchaseOrderDate = pos_fields::text(
        c.purchaseOrderDateController, {.isStatic = true, .onActivated = [this] {
                                            pickDate(m_purchaseOrderDate, Focus::deliveryNoteNo);
                                        }});
    m_purchaseOrderDate->setObjectName(u"quickSalePurchaseOrderDate"_s);
    m_deliveryNoteNo =
        pos_fields::text(c.deliveryNoteNoController, {.onEnter = chain(u"deliveryNoteSD"_s)});
    m_deliveryNoteNo->setObjectName(u"quickSaleDeliveryNoteNo"_s);
    m_deliveryNoteDate = pos_fields::text(c.deliveryNoteDateController,
                                          {.isStatic = true, .onActivated = [this] {
                                               pickDate(m_deliveryNoteDate, Focus::saleNote);
                                           }});
    m_deliveryNoteDate->setObjectName(u"quickSaleDeliveryNoteDate"_s);
    m_saleNote = pos_fields::text(c.saleNoteController, {.lines = 5});
    m_saleNote->setObjectName(u"quickSaleNote"_s);
    return ui::widget(ui::column({titled(m_purchaseOrderNo, u"P.O No."_s),
                                  titled(m_purchaseOrderDate, u"P.O Date"_s),
                                  titled(m_deliveryNoteNo, u"Delivery Note"_s),
                                  titled(m_deliveryNoteDate, u"Delivery Note Date"_s)},
                                 ui::space::normal));
}

void PosPaymentView::showFigures()
{
    if (!m_controller || m_figures.size() < 3)
        return;
    m_figures[0]->setText(m_controller->amountText(m_controller->subTotal()));
    m_figures[1]->setText(m_controller->amountText(m_controller->totalDiscount()));
    m_figures[2]->setText(m_controller->amountText(m_controller->grandTotal()));
}

QString PosPaymentView::figureText(int row) const
{
    return row >= 0 && row < m_figures.size() ? m_figures[row]->text() : QString();
}

// The sale's date asks for its right; the documents' dates do not. A date chosen leads on.
void PosPaymentView::pickDate(CustomInputFormField *field, PosController::Focus next)
{
    if (!m_controller)
        return;
    PosController *c = m_controller;
    QCoro::Task<bool> chosen =
        field == m_date
            ? c->changeSaleDate()
            : c->pickDocumentDate(field == m_purchaseOrderDate ? c->purchaseOrderDateController
                                                               : c->deliveryNoteDateController);
    startTask(std::move(chosen), this, [this, next](bool picked) {
        if (!picked || !m_controller)
            return;
        if (next == Focus::dialogDate)
            moveTo(m_controller->getNextFocusNodeHandler(true, -1, u"dateSD"));
        else
            moveTo(PosController::FocusTarget{next});
    });
}

std::function<void()> PosPaymentView::chain(const QString &key)
{
    return [this, key] {
        if (m_controller)
            moveTo(m_controller->getNextFocusNodeHandler(true, -1, key));
    };
}

QWidget *PosPaymentView::placeOf(PosController::Focus place) const
{
    switch (place) {
    case Focus::project: return m_project->lineEdit();
    case Focus::salePerson: return m_salePerson ? m_salePerson->lineEdit() : nullptr;
    case Focus::eWayBill: return m_eWayBill->lineEdit();
    case Focus::dialogDate: return m_date->lineEdit();
    case Focus::invoiceNo: return m_invoiceNo->lineEdit();
    case Focus::freight: return m_freight->lineEdit();
    case Focus::paymentGstType: return m_tax ? m_tax->comboBox() : nullptr;
    case Focus::discount: return m_discount->lineEdit();
    case Focus::purchaseOrderNo: return m_purchaseOrderNo->lineEdit();
    case Focus::purchaseOrderDate: return m_purchaseOrderDate->lineEdit();
    case Focus::deliveryNoteNo: return m_deliveryNoteNo->lineEdit();
    case Focus::deliveryNoteDate: return m_deliveryNoteDate->lineEdit();
    case Focus::saleNote: return m_saleNote->input();
    default: return nullptr;
    }
}

void PosPaymentView::moveTo(std::optional<PosController::FocusTarget> target)
{
    if (!target)
        return;
    if (QWidget *to = placeOf(target->place))
        to->setFocus(Qt::TabFocusReason);
}

void PosPaymentView::dueSale()
{
    if (m_controller)
        startTask(m_controller->saveSaleHandler());
}

void PosPaymentView::quickSale(const QString &kind)
{
    if (m_controller)
        startTask(m_controller->quickSaveHandler(kind));
}

// "(Alt+Enter)" and its key: the frame's Save, so the key and the button run the one action once.
void PosPaymentView::proceed()
{
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *frame = qobject_cast<DialogFrame *>(up)) {
            frame->saveAction()->trigger();
            return;
        }
    }
}

CustomDialogue *showPosPaymentView(PosController &controller, QWidget *context)
{
    auto *view = new PosPaymentView(controller);
    QPointer<PosController> owner(&controller);
    QPointer<PosPaymentView> shown(view);
    CustomDialogue *dialog =
        DialogFrame::show(u"Quick Sale"_s, view, DialogFrame::atOnce([] { return true; }),
                          {.saveTitle = u"(Alt+Enter)"_s,
                           .dismissible = false,
                           // Closed first; the payments entry opens once it has gone.
                           .then =
                               [owner] {
                                   if (owner)
                                       owner->showPaymentDialogue();
                               },
                           .fillWindow = true,
                           .buttons = {{u"Due Sale"_s,
                                        [shown] {
                                            if (shown)
                                                shown->dueSale();
                                        },
                                        u"dueSale"_s},
                                       {u"Cash Sale (Alt+C)"_s,
                                        [shown] {
                                            if (shown)
                                                shown->quickSale(u"Cash Sale"_s);
                                        },
                                        u"cashSale"_s},
                                       {u"Bank Sale (Alt+B)"_s,
                                        [shown] {
                                            if (shown)
                                                shown->quickSale(u"Bank Sale"_s);
                                        },
                                        u"bankSale"_s}}},
                          context);
    QTimer::singleShot(firstFocusMs, view, [shown] {
        if (shown)
            shown->moveTo(PosController::FocusTarget{Focus::project});
    });
    return dialog;
}
