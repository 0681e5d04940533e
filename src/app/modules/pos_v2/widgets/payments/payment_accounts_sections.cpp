#include "app/modules/pos_v2/widgets/payments/payment_accounts_sections.h"

#include "app/core/container.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"

#include <QBoxLayout>
#include <QCoroTask>
#include <QFrame>
#include <QLayoutItem>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const RxList<AccountModel> *paymentAccountsOnOffer()
{
    const auto *accounts = provided::find<PaymentAccountListSource>();
    return accounts ? &accounts->paymentAccountList() : nullptr;
}

void takePayment(const QPointer<PosV2Controller> &owner, const QString &accountId,
                 const QString &mode, bool print)
{
    if (owner)
        QCoro::connect(owner->addPaymentLineHandler(accountId, mode, print), owner.data(), [] {});
}

} // namespace

PaymentAccountsSections::Icon PaymentAccountsSections::accountIcon(const AccountModel &account)
{
    return account.name.value_or(QString()).contains(u"bank"_s, Qt::CaseInsensitive) ? Icon::bank
                                                                                     : Icon::cash;
}

PaymentAccountsSections::PaymentAccountsSections(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"paymentAccountsSections"_s);
    auto *content = new QWidget;
    m_list = ui::column({}, 0);
    ui::setLayout(content, m_list, {6, 6, 6, 6});
    ui::setLayout(this, ui::column({ui::scrolling(content)}, 0));
    if (const RxList<AccountModel> *accounts = paymentAccountsOnOffer())
        rx::observe(this, {accounts}, &PaymentAccountsSections::showAccounts);
    showAccounts();
}

void PaymentAccountsSections::showAccounts()
{
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_options.clear();
    m_icons.clear();
    const bool small = ResponsiveWidget::isSmallScreen(window());
    const ThemeRoles roles = ThemeHelper::roles();
    QPointer<PosV2Controller> owner = m_controller;
    const auto option = [&](const QString &caption, const QString &accountId, Icon icon) {
        IconButtonV2::Options o;
        o.title = caption;
        o.icon = icon == Icon::bank   ? u":/assets/icons/bank.svg"_s
                 : icon == Icon::cash ? u":/assets/icons/cash.svg"_s
                                      : u":/assets/icons/payments.svg"_s;
        o.size = small ? 14 : 15;
        o.iconsize = small ? 20 : 22;
        o.gap = 12;
        o.showBorder = false;
        o.radius = 8;
        o.verticalPadding = 10;
        o.horizontalPadding = 12;
        o.onTap2 = [owner, accountId, caption] { takePayment(owner, accountId, caption, false); };
        auto *button = new IconButtonTo(QColor(Qt::transparent), roles.text, roles.primary, {}, o);
        connect(button, &IconButtonV2::tapped, this,
                [owner, accountId, caption] { takePayment(owner, accountId, caption, true); });
        m_options.append(button);
        m_icons.append(icon);
        return button;
    };
    // The advance is taken from the customer's own balance: no account of the location.
    ui::addItems(m_list, {option(u"Advance Balance"_s, QString(), Icon::advance), ui::divider()});
    if (const RxList<AccountModel> *accounts = paymentAccountsOnOffer()) {
        bool first = true;
        for (const AccountModel &account : accounts->get()) {
            if (!first)
                ui::addItems(m_list, {ui::divider()});
            first = false;
            ui::addItems(m_list, {option(account.name.value_or(QString()),
                                         account.id.value_or(QString()), accountIcon(account))});
        }
    }
    m_list->addStretch(1);
}
