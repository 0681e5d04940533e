#include "app/modules/pos_v2/widgets/discount_dialogue.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/title_strip.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>

using namespace Qt::StringLiterals;

BillDiscountForm::BillDiscountForm(PosV2Controller &controller, bool typeAlwaysEnabled,
                                   QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    const bool allowed = controller.isDiscountAlterationAllowed();
    m_type.setChoices({{u"1"_s, u"Amount"_s}, {u"2"_s, u"Percentage"_s}});
    m_type.setLabel(QString());
    m_type.load(QString::number(controller.billDiscountType()));
    m_type.setEnabled(typeAlwaysEnabled || allowed);
    TextField &discount = controller.billDiscountController;
    discount.setLabel(u"Discount"_s);
    discount.setHint(u"0.0"_s);
    discount.setEnabled(allowed);
    m_form = new FormView(FormGroup{m_type, discount}, this);
    m_form->setMaxColumns(1);
    pos_entry::numberEntry(discountInput());
    ui::setLayout(this, ui::column({m_form}));

    QPointer<PosV2Controller> owner(&controller);
    connect(&m_type, &FieldBase::valueChanged, this, [this, owner] {
        if (owner && !m_type.value().isEmpty())
            owner->billDiscountType.set(m_type.value().toInt());
    });
    connect(&controller.billDiscountType, &RxBase::changed, this, [this, owner] {
        if (owner)
            m_type.setValue(QString::number(owner->billDiscountType()));
    });
    connect(&discount, &FieldBase::valueChanged, this, [owner] {
        if (owner)
            owner->viewRefresh.refresh();
    });
}

QLineEdit *BillDiscountForm::discountInput() const
{
    return m_controller
               ? qobject_cast<QLineEdit *>(m_form->inputOf(&m_controller->billDiscountController))
               : nullptr;
}

QWidget *BillDiscountForm::typeInput() const
{
    return m_form->inputOf(&m_type);
}

DiscountDialogue::DiscountDialogue(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"discountDialogue"_s);
    m_form = new BillDiscountForm(controller, false, this);

    const DiscountFace face =
        layOutDiscount(this, m_form, discountInput(), [this] { DiscountDialogue::close(); });
    m_subTotal = face.subTotal;
    m_discount = face.discount;
    m_total = face.total;
    m_confirm = face.confirm;
    connect(&controller.billDiscountType, &RxBase::changed, this, &DiscountDialogue::showTotals);
    connect(&controller.viewRefresh, &RxBase::changed, this, &DiscountDialogue::showTotals);
    showTotals();
}

QLineEdit *DiscountDialogue::discountInput() const
{
    return m_form->discountInput();
}

QWidget *DiscountDialogue::typeInput() const
{
    return m_form->typeInput();
}

ChoiceField &DiscountDialogue::discountType()
{
    return m_form->discountType();
}

void DiscountDialogue::showTotals()
{
    if (!m_controller)
        return;
    m_subTotal->setText(formatting::amount(m_controller->subTotal()));
    m_discount->setText(formatting::amount(m_controller->totalDiscount()));
    m_total->setText(formatting::amount(m_controller->grandTotal()));
}

void DiscountDialogue::close()
{
    QPointer<PosV2Controller> owner = m_controller;
    ui::closeSurface(this);
    if (owner)
        owner->viewRefresh.refresh();
}

DiscountFace layOutDiscount(QWidget *view, QWidget *form, QLineEdit *input,
                            std::function<void()> confirm)
{
    const auto amount = [] { return new CustomText(QString(), CustomText::style(15, 600)); };
    DiscountFace face{amount(), amount(), amount(), nullptr};
    face.subTotal->setObjectName(u"discountSubTotal"_s);
    face.discount->setObjectName(u"discountAmount"_s);
    face.total->setObjectName(u"discountTotal"_s);
    QWidget *totals = ui::tintedBox(
        ui::column({ui::row({new CustomText(u"Sub Total :"_s), ui::stretch(), face.subTotal}),
                    ui::row({new CustomText(u"Discount :"_s), ui::stretch(), face.discount}),
                    ui::row({new CustomText(u"Total :"_s), ui::stretch(), face.total})},
                   ui::space::tight));

    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options look;
    look.title = u"Confirm"_s;
    look.icon = u":/assets/icons/done.svg"_s;
    look.verticalPadding = 10;
    face.confirm = new IconButtonTo(roles.success, roles.onPrimary, roles.onPrimary, {}, look);
    face.confirm->setObjectName(u"discountConfirm"_s);
    QObject::connect(face.confirm, &IconButtonV2::tapped, view, confirm);
    if (input)
        QObject::connect(input, &QLineEdit::returnPressed, view, confirm);

    ui::setLayout(
        view, ui::column({new TitleStrip(u"Apply Discount"_s),
                          ui::widget(ui::column({form, totals, face.confirm}), {20, 16, 20, 20})},
                         0));
    ArrowFocus::install(view);
    return face;
}

CustomDialogue *openDiscountSurface(QWidget *view, QLineEdit *input, QWidget *context, int width)
{
    const auto box = [view, width](QSize window) {
        return QSize(std::min(window.width(), width),
                     std::min(window.height(), view->sizeHint().height()));
    };
    CustomDialogue *dialog =
        DialogFrame::present(view, {.box = box, .dismissible = false}, context);
    // The discount takes the keyboard once the surface has given it to its first control.
    QPointer<QLineEdit> edit(input);
    QTimer::singleShot(0, view, [edit] {
        if (edit && edit->isEnabled())
            edit->setFocus(Qt::OtherFocusReason);
    });
    return dialog;
}

CustomDialogue *showDiscountDialogue(PosV2Controller &controller, QWidget *context, int width)
{
    auto *view = new DiscountDialogue(controller);
    return openDiscountSurface(view, view->discountInput(), context, width);
}
