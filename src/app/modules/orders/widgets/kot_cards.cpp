#include "app/modules/orders/widgets/kot_cards.h"

#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/widgets/kitchen_card_parts.h"
#include "app/modules/orders/widgets/order_actions.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// One cell of the ticket's header: its lines centred on the state's fill, a thin line at its
// right.
class HeaderCell : public QWidget
{
public:
    HeaderCell(const KotModel &kot, const QStringList &lines, bool small, const QString &name)
        : m_fill(KotDetailsCard::headerFill(kot))
    {
        setObjectName(name);
        setFixedHeight(80);
        auto *column = ui::column({ui::stretch()}, 2);
        for (const QString &line : lines) {
            CustomText::Style style =
                CustomText::style(small ? 12 : 13, small ? 600 : 500, Qt::AlignCenter, 1);
            style.color = KotDetailsCard::headerText(kot);
            ui::addItems(column, {new CustomText(line, style)});
        }
        ui::addItems(column, {ui::stretch()});
        ui::setLayout(this, column, {4, 0, 4, 0});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_fill);
        painter.setPen(QPen(ThemeHelper::roles().text, 1));
        painter.drawLine(QPointF(width() - 0.5, 0), QPointF(width() - 0.5, height()));
    }

private:
    QColor m_fill;
};

QLayout *headerRow(const KotModel &kot, bool small)
{
    QStringList where;
    const std::optional<OrderModel> &order = kot.order;
    QStringList tables;
    for (const TableModel &table :
         order ? order->table.value_or(QList<TableModel>{}) : QList<TableModel>{})
        tables.append(table.name.value_or(QString()));
    if (order && order->table)
        where.append(tables.join(u", "_s));
    where.append(order ? order->orderType.value_or(QString()).toUpper() : QString());
    QStringList time;
    if (kot.date && kot.date->isValid())
        time.append(kitchen_cards::timeText(kot.date));
    time.append(u"TIME"_s);
    auto *row =
        ui::row({ui::Item(new HeaderCell(kot, where, small, u"kotWhere"_s)).grow(2),
                 ui::Item(new HeaderCell(kot, {KotDetailsCard::numbersText(kot), u"KOT/ORDER"_s},
                                         small, u"kotNumbers"_s))
                     .grow(3),
                 ui::Item(new HeaderCell(kot, time, small, u"kotTime"_s)).grow(2)},
                0);
    return row;
}

void build(QWidget *card, bool small, const KotModel &kot, OrdersController *controller)
{
    card->setObjectName(u"kotCard"_s);
    const std::optional<OrderModel> &order = kot.order;
    const std::optional<UserModel> addedBy = order ? order->addedBy : std::nullopt;
    const std::optional<UserModel> staff = order ? order->staff : std::nullopt;
    const auto mine = [controller](const std::optional<UserModel> &user) {
        return controller && controller->isMyOrder(kitchen_cards::userIdOf(user));
    };
    const int headingSize = small ? 14 : 16;
    auto *item = new CustomText(u"Item"_s, CustomText::style(headingSize, small ? 600 : 400));
    // Spelt as the kitchen's tickets have always shown it.
    auto *quantity =
        new CustomText(u"Oty"_s, CustomText::style(headingSize, small ? 600 : 400, Qt::AlignRight));
    auto *lines = ui::column(
        {kitchen_cards::personRow(u"Added by"_s, addedBy, mine(addedBy), 14, 13, u"addedBy"_s),
         kitchen_cards::personRow(u"Assigned by"_s, staff, mine(staff), 14, 13, u"assignedBy"_s),
         ui::row({ui::Item(item).grow(1), quantity}), kitchen_cards::dashedRule()},
        6);
    for (const kot_model::OrderItem &entry : kot.orderItems) {
        const bool cancelled = entry.isCancelled.value_or(false);
        ui::addItems(
            lines, {kitchen_cards::itemRow(
                       entry.name.value_or(QString()), kitchen_cards::quantityText(entry.quantity),
                       16, small ? 600 : 400, [cancelled] {
                           return cancelled ? ThemeHelper::roles().warning
                                            : ThemeHelper::kitchen(KitchenLook::item).text;
                       })});
    }
    const QPointer<OrdersController> board(controller);
    const BadgeLook cancel = ThemeHelper::kitchen(KitchenLook::cancelButton);
    const BadgeLook ready = ThemeHelper::kitchen(KitchenLook::readyButton);
    QWidget *buttons = kitchen_cards::footBar(
        {{u"Cancel"_s, [board, kot] { order_actions::changeTicket(board, kot, true); }, cancel.fill,
          cancel.text},
         {u"Food is ready"_s, [board, kot] { order_actions::changeTicket(board, kot, false); },
          ready.fill, ready.text}},
        44, small ? 15 : 18, small ? 600 : 400);
    lines->setContentsMargins(12, 10, 12, 10);
    auto *column = ui::column({headerRow(kot, small), lines, ui::stretch(), buttons}, 0);
    const int radius = small ? 0 : 16;
    ui::setLayout(
        card, ui::column({kitchen_cards::panel(column, [] { return ThemeHelper::roles().surface; },
                                               radius, true, true, {})},
                         0));
}

} // namespace

KotDetailsCard::KotDetailsCard(KotModel kot, OrdersController *controller, QWidget *parent)
    : QWidget(parent)
{
    build(this, false, kot, controller);
}

int KotDetailsCard::shapeOf(const KotModel &kot)
{
    return int(kot.orderItems.size());
}

QColor KotDetailsCard::headerFill(const KotModel &kot)
{
    if (kot.isCancelled.value_or(false))
        return ThemeHelper::roles().warning;
    if (kot.isCompleted.value_or(false))
        return ThemeHelper::roles().primary;
    return ThemeHelper::kitchen(KitchenLook::header).fill;
}

QColor KotDetailsCard::headerText(const KotModel &kot)
{
    return kot.isCompleted.value_or(false) ? ThemeHelper::roles().onPrimary
                                           : ThemeHelper::roles().text;
}

QString KotDetailsCard::numbersText(const KotModel &kot)
{
    const auto shown = [](const std::optional<QString> &text) {
        return text && !text->isEmpty() ? *text : u"N/A"_s;
    };
    return shown(kot.kotNo) + u'/' +
           shown(kot.order ? kot.order->orderNo : std::optional<QString>());
}

KotDetailsCardSmall::KotDetailsCardSmall(KotModel kot, OrdersController *controller,
                                         QWidget *parent)
    : QWidget(parent)
{
    build(this, true, kot, controller);
}
