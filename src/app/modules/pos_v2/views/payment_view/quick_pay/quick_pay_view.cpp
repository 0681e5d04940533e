#include "app/modules/pos_v2/views/payment_view/quick_pay/quick_pay_view.h"

#include "app/core/container.h"
#include "app/helpers/payment_sections.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/payment_view/payment_buttons.h"
#include "app/modules/pos_v2/widgets/payments/amount_input_section.h"
#include "app/modules/pos_v2/widgets/payments/total_section.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_text.h"
#include "app/widgets/user_dropdown_search.h"

#include <QBoxLayout>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

bool quickPaySalePerson()
{
    const SessionState *session = SessionState::instance();
    return session && session->businessSettings().posSettings.isSalePersonEnabled;
}

QList<UserModel> activeStaff()
{
    const auto *users = provided::find<UserListSource>();
    return users ? users->activeUsers() : QList<UserModel>{};
}

} // namespace

QuickPayView::QuickPayView(PosV2Controller &controller, bool isSmall, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_isSmall(isSmall)
{
    setObjectName(u"quickPayView"_s);
    // A press beside the fields takes the keyboard away from them.
    setFocusPolicy(Qt::ClickFocus);
    QPointer<PosV2Controller> owner(&controller);

    PickerOptions customerOptions;
    customerOptions.autofocus = isSmall;
    m_customer =
        new CustomerDropDownSearch({u"sundry-debtors"_s, u"sundry-creditors"_s}, customerOptions);
    m_customer->setObjectName(u"paymentCustomer"_s);
    payment_buttons::bindCustomerPicker(*m_customer, controller);

    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options add;
    add.icon = u":/assets/icons/person_add.svg"_s;
    add.iconsize = 22;
    add.verticalPadding = 8;
    m_addCustomer = new IconButtonTo(roles.primary, roles.onPrimary, roles.onPrimary, {}, add);
    m_addCustomer->setObjectName(u"addCustomer"_s);
    connect(m_addCustomer, &IconButtonV2::tapped, this, [this, owner] {
        addAccountDialog(
            u"sundry-debtors"_s,
            [owner](std::optional<AccountModel> created) {
                // Closed without saving: the bill keeps its customer.
                if (owner && created)
                    owner->handleCustomerSelecion(*created);
            },
            this);
    });

    if (quickPaySalePerson()) {
        PickerOptions staffOptions;
        if (isSmall)
            staffOptions.hintText = u"Select Sale Person"_s;
        m_staff = new UserDropDownSearch(activeStaff(), staffOptions);
        m_staff->setObjectName(u"salePerson"_s);
        payment_buttons::bindStaffPicker(*m_staff, controller);
    }

    m_amount = new AmountInputSection(controller, isSmall);
    m_totals = new TotalSection(controller, isSmall);
    m_bank = payment_buttons::quickSaleButton(controller, true, isSmall, this);
    m_cash = payment_buttons::quickSaleButton(controller, false, isSmall, this);
    m_draft = payment_buttons::draftButton(controller, isSmall, this);
    m_save = payment_buttons::saveArrow(controller, this, isSmall);
    if (isSmall)
        buildSmall(controller);
    else
        buildLarge(controller);
}

void QuickPayView::buildLarge(PosV2Controller &controller)
{
    m_accounts = new PaymentAccountsSections(controller);
    m_lines = new PaymentLines(controller, {.clearAll = true});
    m_cancel = payment_buttons::cancelButton(this);
    const auto caption = [](const QString &text) {
        return new CustomText(text, CustomText::style(15, 600));
    };

    auto *left =
        ui::column({ui::formRow(u"Customer"_s,
                                ui::widget(ui::row({ui::Item(m_customer).grow(1), m_addCustomer}))),
                    caption(u"Accounts:"_s), ui::Item(ui::bordered(m_accounts)).grow(1),
                    ui::row({m_cancel, m_draft})});
    auto *middle = ui::column({});
    if (m_staff) {
        // As wide as a third of the panel, whatever the picker's own options want.
        ui::addItems(middle, {ui::formRow(u"Sale Person"_s, m_staff)});
    }
    ui::addItems(middle, {ui::Item(m_amount).grow(1), ui::row({m_bank, m_cash})});
    auto *right = ui::column({ui::Item(m_lines).grow(1), ui::bordered(m_totals), m_save});
    ui::setLayout(
        this, ui::row({ui::Item(left).grow(1), ui::Item(middle).grow(1), ui::Item(right).grow(1)}),
        {16, 16, 16, 16});
}

void QuickPayView::buildSmall(PosV2Controller &)
{
    auto *content = new QWidget;
    auto *column = ui::column({ui::formRow(
        u"Customer"_s, ui::widget(ui::row({ui::Item(m_customer).grow(1), m_addCustomer})))});
    if (m_staff)
        ui::addItems(column, {ui::formRow(u"Sale Person"_s, m_staff)});
    ui::addItems(column, {ui::stretch(), ui::bordered(m_totals), m_amount,
                          ui::row({m_draft, m_bank, m_cash, m_save})});
    ui::setLayout(content, column, {12, 12, 12, 12});
    ui::setLayout(this, ui::column({ui::scrolling(content)}, 0));
}
