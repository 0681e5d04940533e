#include "app/modules/cart/views/discount_dialogue.h"

#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/pos_v2/widgets/discount_dialogue.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/panel_parts.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace cart {

namespace {

// An emptied field reads "0.0" at once: the totals never show a discount that is no number.
void neverEmpty(TextField &field)
{
    if (field().isEmpty())
        field.setValue(u"0.0"_s);
}

} // namespace

DiscountDialogue::DiscountDialogue(CartController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"cartDiscountDialogue"_s);
    m_type.setChoices({{u"1"_s, u"Amount"_s}, {u"2"_s, u"Percentage"_s}});
    m_type.setLabel(QString());
    m_type.load(QString::number(controller.discountType()));
    TextField &discount = controller.discountController;
    discount.setHint(u"0.0"_s);
    m_form = new FormView(FormGroup{m_type, discount}, this);
    m_form->setMaxColumns(1);
    pos_entry::numberEntry(discountInput());

    QPointer<CartController> owner(&controller);
    connect(&m_type, &FieldBase::valueChanged, this, [this, owner] {
        if (owner && !m_type.value().isEmpty())
            owner->discountType = m_type.value().toInt();
    });
    connect(&discount, &FieldBase::valueChanged, this, [owner] {
        if (owner)
            neverEmpty(owner->discountController);
    });

    const DiscountFace face = layOutDiscount(this, m_form, discountInput(), [this] { confirm(); });
    m_subTotal = face.subTotal;
    m_discount = face.discount;
    m_total = face.total;
    m_confirm = face.confirm;
    connect(&controller.amountsChanged, &RxBase::changed, this, &DiscountDialogue::showTotals);
    showTotals();
}

QWidget *DiscountDialogue::typeInput() const
{
    return m_form->inputOf(&m_type);
}

QLineEdit *DiscountDialogue::discountInput() const
{
    return m_controller
               ? qobject_cast<QLineEdit *>(m_form->inputOf(&m_controller->discountController))
               : nullptr;
}

void DiscountDialogue::showTotals()
{
    if (!m_controller)
        return;
    const int places = m_controller->decimalPlaces;
    m_subTotal->setText(formatting::amount(m_controller->subTotal(), places));
    m_discount->setText(formatting::amount(m_controller->totalDiscount(), places));
    m_total->setText(formatting::amount(m_controller->grandTotal(), places));
}

void DiscountDialogue::confirm()
{
    if (m_controller) {
        neverEmpty(m_controller->discountController);
        m_controller->amountsChanged.refresh();
    }
    ui::closeSurface(this);
}

CustomDialogue *showDiscountDialogue(CartController &controller, QWidget *context)
{
    auto *view = new DiscountDialogue(controller);
    return openDiscountSurface(view, view->discountInput(), context, 500);
}

} // namespace cart
