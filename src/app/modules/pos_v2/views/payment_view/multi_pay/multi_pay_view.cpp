#include "app/modules/pos_v2/views/payment_view/multi_pay/multi_pay_view.h"

#include "app/helpers/payment_sections.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/payment_view/payment_buttons.h"
#include "app/modules/pos_v2/widgets/payments/amount_input_section.h"
#include "app/modules/pos_v2/widgets/payments/total_section.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>

using namespace Qt::StringLiterals;

MultiPayView::MultiPayView(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"multiPayView"_s);
    m_field = makeAmountReceivedField(controller, false, 15, this);
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options full;
    full.title = u"*"_s;
    full.size = 24;
    full.titleWeight = 600;
    m_full = new IconButtonTo(roles.success, roles.onPrimary, roles.onPrimary, {}, full);
    m_full->setObjectName(u"multiFullAmount"_s);
    m_full->setFixedSize(56, 56);
    connect(m_full, &IconButtonV2::tapped, this, &MultiPayView::fillBalance);

    m_accounts = new PaymentAccountsSections(controller);
    m_lines = new PaymentLines(controller, {.compact = true});
    m_totals = new TotalSection(controller, true);
    m_save = payment_buttons::saveArrow(controller, this);
    ui::setLayout(this,
                  ui::column({ui::row({ui::Item(m_field).grow(1), m_full}),
                              ui::Item(ui::bordered(m_accounts)).grow(1), ui::Item(m_lines).grow(1),
                              ui::bordered(m_totals), m_save}),
                  {12, 12, 12, 12});
}

QLineEdit *MultiPayView::amountInput() const
{
    return m_field->lineEdit();
}

// Unlike the keypad's key, this one writes the balance in the business's own decimals.
void MultiPayView::fillBalance()
{
    if (m_controller)
        fillReceivedWithBalance(*m_controller, m_controller->decimalPoints);
}
