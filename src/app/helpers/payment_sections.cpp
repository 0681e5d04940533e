#include "app/helpers/payment_sections.h"

#include "app/helpers/picker_sources.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"

#include <QBoxLayout>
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

void clearList(QVBoxLayout *list)
{
    while (QLayoutItem *item = list->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

IconButtonV2 *lineIconButton(const QString &icon, const QColor &ink)
{
    IconButtonV2::Options o;
    o.icon = icon;
    o.iconsize = 20;
    o.showBorder = false;
    o.horizontalPadding = 4;
    o.verticalPadding = 4;
    return new IconButtonTo(QColor(Qt::transparent), ink, ink, {}, o);
}

} // namespace

PaymentAccountsSections::Icon PaymentAccountsSections::accountIcon(const AccountModel &account)
{
    return account.name.value_or(QString()).contains(u"bank"_s, Qt::CaseInsensitive) ? Icon::bank
                                                                                     : Icon::cash;
}

PaymentAccountsSections::PaymentAccountsSections(PaymentLinesSource &source, QWidget *parent)
    : QWidget(parent)
    , m_source(&source)
    , m_alive(dynamic_cast<QObject *>(&source))
{
    Q_ASSERT(m_alive);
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
    clearList(m_list);
    m_options.clear();
    m_icons.clear();
    const bool small = ResponsiveWidget::isSmallScreen(window());
    // The accounts can change after the source has gone: the options are still drawn.
    const bool prints = m_alive && m_source->printsWhenPaid();
    const ThemeRoles roles = ThemeHelper::roles();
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
        const auto take = [this, accountId, caption](bool print) {
            if (m_alive)
                m_source->takePayment(accountId, caption, print);
        };
        if (prints)
            o.onTap2 = [take] { take(false); };
        auto *button = new IconButtonTo(QColor(Qt::transparent), roles.text, roles.primary, {}, o);
        connect(button, &IconButtonV2::tapped, this, [take] { take(true); });
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_options.append(button);
        m_icons.append(icon);
        return button;
    };
    // The advance is taken from the party's own balance: no account of the location.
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

PaymentLines::PaymentLines(PaymentLinesSource &source, Look look, QWidget *parent)
    : QWidget(parent)
    , m_source(&source)
    , m_alive(dynamic_cast<QObject *>(&source))
    , m_look(look)
{
    Q_ASSERT(m_alive);
    setObjectName(u"paymentLines"_s);
    auto *rows = new QWidget;
    m_list = ui::column({}, 0);
    ui::setLayout(rows, m_list, {8, 4, 8, 4});
    auto *box = ui::bordered(ui::scrolling(rows));

    auto *column = ui::column({new CustomText(u"Payment Lines"_s, CustomText::style(15, 600)),
                               ui::gap(ui::space::tight), ui::Item(box).grow(1)},
                              0);
    if (look.clearAll) {
        // The clear-all button stands under the list and does nothing yet: clearing every
        // payment at once is left to removing them one by one.
        m_clearAll = lineIconButton(u":/assets/icons/delete.svg"_s, ThemeHelper::roles().muted);
        m_clearAll->setObjectName(u"clearAllPayments"_s);
        ui::addItems(column, {ui::aligned(m_clearAll, Qt::AlignRight)});
    }
    ui::setLayout(this, column);
    rx::observe(this, {&source.paymentLineList()}, &PaymentLines::showLines);
    showLines();
}

void PaymentLines::showLines()
{
    if (!m_alive)
        return;
    clearList(m_list);
    m_rows.clear();
    const int size = m_look.compact ? 13 : 16;
    const QColor orange = ThemeHelper::roles().warning;
    const int decimals = m_source->paymentDecimals();
    const QList<TransactionModel> &lines = m_source->paymentLineList().get();
    for (qsizetype position = 0; position < lines.size(); ++position) {
        const TransactionModel &line = lines[position];
        Row row;
        row.name = new CustomText(line.name.value_or(QString()), CustomText::style(size, 500));
        row.amount = new CustomText(formatting::amount(line.amount.value_or(0), decimals),
                                    CustomText::style(size, 600, Qt::AlignRight));
        row.remove = lineIconButton(u":/assets/icons/close.svg"_s, orange);
        row.remove->setAccessibleName(u"Remove payment"_s);
        connect(row.remove, &IconButtonV2::tapped, this, [this, position] {
            if (m_alive)
                m_source->removePayment(position);
        });
        if (position > 0)
            ui::addItems(m_list, {ui::divider()});
        ui::addItems(m_list,
                     {ui::widget(ui::row({ui::Item(row.name).grow(1), row.amount, row.remove}),
                                 {0, 6, 0, 6})});
        m_rows.append(row);
    }
    m_list->addStretch(1);
}
