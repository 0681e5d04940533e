#include "app/modules/orders/widgets/order_cards.h"

#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/widgets/kitchen_card_parts.h"
#include "app/modules/orders/widgets/order_actions.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

// The measures that tell the two cards apart.
struct CardLook
{
    bool small = false;  // the small window's card
    bool narrow = false; // the large card on a narrower page
    int gap() const { return narrow || small ? 6 : 10; }
};

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

CustomText *text(const QString &shown, int size, int weight, Qt::Alignment align,
                 const QString &name)
{
    auto *label = new CustomText(shown, CustomText::style(size, weight, align, 1));
    label->setObjectName(name);
    return label;
}

QWidget *icon(const QString &name, int size = 16)
{
    auto *picture = new SvgPicture(u":/assets/icons/"_s + name + u".svg"_s, QSize(size, size));
    picture->setTint([] { return ThemeHelper::roles().text; });
    return picture;
}

QWidget *badge(const QString &title, bool on, bool small)
{
    CustomText::Style style = CustomText::style(13, 400, Qt::AlignCenter, 1);
    style.color = on ? ThemeHelper::roles().onPrimary : ThemeHelper::roles().text;
    auto *label = new CustomText(title, style);
    label->setObjectName(u"badge"_s);
    QWidget *box = kitchen_cards::panel(
        ui::column({label}, 0),
        [on] { return on ? ThemeHelper::roles().primary : ThemeHelper::roles().raised; },
        small ? 0 : 5, true, true, {8, 3, 8, 3});
    box->setAccessibleName(title);
    return box;
}

QLayout *badgeRow(const OrderModel &order, const CardLook &look)
{
    const bool paid = order.isPaid.value_or(false);
    auto *row = ui::row({}, look.small ? 5 : 3);
    if (!look.small)
        row->addStretch(1);
    row->addWidget(badge(u"KOT"_s, order.isKotPrinted.value_or(false), look.small));
    row->addWidget(badge(u"Invoice"_s, order.isInvoicePrinted.value_or(false), look.small));
    row->addWidget(badge(paid ? u"Paid"_s : u"Due"_s, paid, look.small));
    if (look.small)
        row->addStretch(1);
    return row;
}

QWidget *header(const OrderModel &order, const CardLook &look)
{
    auto *calendar = icon(u"calendar"_s, 14);
    auto *time = text(kitchen_cards::timeText(order.date), 12, 400, Qt::AlignRight, u"orderTime"_s);
    auto *type = text(OrderDetailsCard::typeText(order), 16, look.small ? 600 : 400, Qt::AlignLeft,
                      u"orderType"_s);
    auto *status = text(order.status.value_or(QString()).toUpper(), 16, look.small ? 600 : 400,
                        Qt::AlignLeft, u"orderStatus"_s);
    auto *column = ui::column({ui::row({ui::stretch(), calendar, time}, 4), type}, 4);
    if (look.small)
        ui::addItems(column, {status, ui::gap(10), badgeRow(order, look)});
    else
        ui::addItems(column, {ui::row({ui::Item(status).grow(1), badgeRow(order, look)})});
    return kitchen_cards::panel(column,
                                [] { return ThemeHelper::kitchen(KitchenLook::header).fill; },
                                look.small ? 0 : 8, true, false, {12, 8, 12, 8});
}

QLayout *customerBlock(const OrderModel &order)
{
    const std::optional<AccountModel> &customer = order.customer;
    auto *column = ui::column(
        {ui::row({icon(u"users"_s),
                  ui::Item(text(customer ? customer->name.value_or(QString()) : QString(), 14, 500,
                                Qt::AlignLeft, u"customerName"_s))
                      .grow(1)},
                 ui::space::tight)},
        2);
    if (customer && customer->phone) {
        ui::addItems(column, {ui::row({ui::gap(21), text(QString::number(*customer->phone), 13, 400,
                                                         Qt::AlignLeft, u"customerPhone"_s)},
                                      0)});
    }
    if (customer && customer->address && hasText(customer->address->address)) {
        ui::addItems(column, {ui::row({ui::gap(21), text(*customer->address->address, 13, 400,
                                                         Qt::AlignLeft, u"customerAddress"_s)},
                                      0)});
    }
    return column;
}

QString totalText(const OrderModel &order)
{
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    return u"Total Amount: "_s + symbol + u' ' +
           formatting::twoDecimals(order.finalTotal.value_or(0));
}

QWidget *body(const OrderModel &order, OrdersController *controller, const CardLook &look)
{
    const auto mine = [controller](const std::optional<UserModel> &user) {
        return controller && controller->isMyOrder(kitchen_cards::userIdOf(user));
    };
    auto *numbers = ui::row({text(u"Order No:"_s + order.orderNo.value_or(QString()), 14, 400,
                                  Qt::AlignLeft, u"orderNo"_s),
                             ui::stretch(),
                             text(u"KOTS:"_s + QStringList(order.kotNos).join(u", "_s), 14, 400,
                                  Qt::AlignRight, u"kotNos"_s)});
    auto *column = ui::column({numbers}, look.gap());
    if (order.orderType == u"Delivery"_s) {
        ui::addItems(column,
                     {ui::row({icon(u"send"_s), text(u"Delivery"_s, 14, 400, Qt::AlignLeft, {}),
                               ui::stretch(),
                               text(order.staff ? order.staff->name.value_or(u"N/A"_s) : u"N/A"_s,
                                    13, 400, Qt::AlignRight, u"deliveryStaff"_s)},
                              ui::space::tight)});
    }
    auto *total = text(totalText(order), look.small ? 15 : 18, look.small ? 600 : 400,
                       Qt::AlignRight, u"totalAmount"_s);
    CustomText::Style style = total->style();
    style.color = ThemeHelper::roles().success;
    total->setStyle(style);
    ui::addItems(column, {ui::divider(),
                          kitchen_cards::personRow(u"Added by"_s, order.addedBy,
                                                   mine(order.addedBy), 14, 13, u"addedBy"_s),
                          kitchen_cards::personRow(u"Assigned by"_s, order.staff, mine(order.staff),
                                                   14, 13, u"assignedBy"_s),
                          customerBlock(order), total, kitchen_cards::dashedRule()});
    for (const sale_model::ItemLine &line : order.itemLines) {
        ui::addItems(column, {kitchen_cards::itemRow(
                                 line.product ? line.product->name.value_or(QString()) : QString(),
                                 kitchen_cards::quantityText(line.quantity), look.small ? 15 : 18,
                                 400, [] { return ThemeHelper::roles().text; })});
    }
    const bool bar = order.isCanceled == std::optional(false);
    return kitchen_cards::panel(column, [] { return ThemeHelper::roles().raised; },
                                look.small ? 0 : 8, false, !bar, {12, 10, 12, 12});
}

QWidget *actionBar(const OrderModel &order, OrdersController *controller, const CardLook &look,
                   QWidget *card)
{
    const QPointer<OrdersController> board(controller);
    const QPointer<QWidget> context(card);
    const ThemeRoles roles = ThemeHelper::roles();
    QList<kitchen_cards::FootButton> buttons{{u"Print KOT"_s,
                                              [order] { order_actions::printKot(order); },
                                              roles.primary, roles.onPrimary}};
    if (OrdersController::invoiceOf(order)) {
        buttons.append({u"Complete"_s, [board, order] { order_actions::complete(board, order); },
                        roles.primary, roles.onPrimary});
    }
    buttons.append(
        {u"Invoice"_s, [order] { order_actions::invoice(order); }, roles.primary, roles.onPrimary});
    buttons.append({u"Print Invoice"_s,
                    [order, context] { order_actions::printInvoice(order, context); },
                    roles.primary, roles.onPrimary});
    QWidget *bar = kitchen_cards::footBar(buttons, 50, look.small ? 15 : 18, look.small ? 600 : 400,
                                          [] { return ThemeHelper::roles().onPrimary; });
    bar->setObjectName(u"orderActions"_s);
    return bar;
}

void build(QWidget *card, const OrderModel &order, OrdersController *controller,
           const CardLook &look)
{
    card->setObjectName(u"orderCard"_s);
    auto *column = ui::column({header(order, look), body(order, controller, look)}, 0);
    if (order.isCanceled == std::optional(false))
        ui::addItems(column, {actionBar(order, controller, look, card)});
    ui::addItems(column, {ui::stretch()});
    ui::setLayout(card, column);
}

} // namespace

OrderDetailsCard::OrderDetailsCard(OrderModel order, OrdersController *controller, bool small,
                                   QWidget *parent)
    : QWidget(parent)
{
    build(this, order, controller, {.small = false, .narrow = small});
}

int OrderDetailsCard::shapeOf(const OrderModel &order)
{
    const std::optional<AccountModel> &customer = order.customer;
    int shape = int(order.itemLines.size()) << 4;
    shape |= order.orderType == u"Delivery"_s ? 1 : 0;
    shape |= customer && customer->phone ? 2 : 0;
    shape |= customer && customer->address && hasText(customer->address->address) ? 4 : 0;
    shape |= order.isCanceled == std::optional(false) ? 8 : 0;
    return shape;
}

QString OrderDetailsCard::typeText(const OrderModel &order)
{
    const QString type = order.orderType.value_or(QString());
    if (type != u"Dine In"_s)
        return type;
    QStringList tables;
    for (const TableModel &table : order.table.value_or(QList<TableModel>{}))
        tables.append(table.name.value_or(QString()));
    return type + u" - "_s + tables.join(u", "_s);
}

QStringList OrderDetailsCard::actionTitles(const OrderModel &order)
{
    if (order.isCanceled != std::optional(false))
        return {};
    QStringList titles{u"Print KOT"_s};
    if (OrdersController::invoiceOf(order))
        titles.append(u"Complete"_s);
    titles.append({u"Invoice"_s, u"Print Invoice"_s});
    return titles;
}

OrderDetailsCardSmall::OrderDetailsCardSmall(OrderModel order, OrdersController *controller,
                                             QWidget *parent)
    : QWidget(parent)
{
    build(this, order, controller, {.small = true, .narrow = true});
}
