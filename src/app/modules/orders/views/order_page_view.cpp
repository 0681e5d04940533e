#include "app/modules/orders/views/order_page_view.h"

#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/widgets/kitchen_card_parts.h"
#include "app/modules/orders/widgets/order_cards.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/buttons/refresh_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Administrators and holders of "View All Orders" see every order; holders of "View Own
// Orders" those they took or serve.
bool maySee(const OrderModel &order)
{
    const SessionState *session = SessionState::instance();
    return session && session->orderEditingPermissionHandler(kitchen_cards::userIdOf(order.addedBy),
                                                             kitchen_cards::userIdOf(order.staff));
}

CustomText *totalOrders(OrdersController *c, int size, QWidget *context)
{
    auto *count = new CustomText(QString(), CustomText::style(size, 600, Qt::AlignRight, 1));
    count->setObjectName(u"totalOrders"_s);
    const auto show = [c, count] {
        count->setText(u"Total Orders: "_s + QString::number(c->orders.size()));
    };
    QObject::connect(&c->orders, &RxBase::changed, context, show);
    show();
    return count;
}

QWidget *largeOrderHeader(OrdersController *c, QWidget *parent)
{
    auto *header = new QWidget(parent);
    QVariantList tabs;
    for (const QString &tab : OrdersController::orderTabs)
        tabs.append(tab);
    auto *segments = new SegmentedControlWithActions(tabs, c->selectedOrderTab(),
                                                     [c](int tab) { c->filterHandle(tab); });
    segments->setObjectName(u"orderTabs"_s);
    QObject::connect(&c->selectedOrderTab, &RxBase::changed, segments,
                     [c, segments] { segments->setSelectedIndex(c->selectedOrderTab()); });
    auto *refresh = new RefreshButton([c] { c->refreshHandler(); });
    refresh->setObjectName(u"ordersRefresh"_s);
    ui::setLayout(
        header,
        ui::row({segments, ui::stretch(), refresh, totalOrders(c, 18, header)}, ui::space::normal),
        {0, 0, 0, 4});
    return header;
}

QWidget *smallOrderHeader(OrdersController *c, QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *tabs = ui::row({}, 0);
    const QStringList &labels = OrdersController::orderTabs;
    QList<QPointer<MainTabButton>> buttons;
    for (int i = 0; i < labels.size(); ++i) {
        auto *tab = new MainTabButton({.title = labels.at(i),
                                       .isSelected = c->selectedOrderTab() == i,
                                       .height = 30,
                                       .fontSize = 12,
                                       .isFirst = i == 0,
                                       .isLast = i == labels.size() - 1});
        QObject::connect(tab, &QAbstractButton::clicked, header, [c, i] { c->filterHandle(i); });
        buttons.append(tab);
        tabs->addWidget(tab, 1);
    }
    QObject::connect(&c->selectedOrderTab, &RxBase::changed, header, [c, buttons] {
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i))
                buttons.at(i)->setSelected(c->selectedOrderTab() == i);
        }
    });
    ui::setLayout(header,
                  ui::column({tabs, ui::gap(ui::space::tight), totalOrders(c, 15, header)}, 0),
                  {0, 0, 0, 4});
    return header;
}

} // namespace

OrderPageView::OrderPageView(QWidget *parent)
    : ScreenBase(u"Orders"_s, parent)
{
    setObjectName(u"orderPageView"_s);
    setTitleBarVisible(false);
    auto *c = controller<OrdersController>();
    setHeader(screenLayouts([c](QWidget *parent) { return largeOrderHeader(c, parent); },
                            [c](QWidget *parent) { return smallOrderHeader(c, parent); }));
    m_cards = bindCards(
        this, &c->orders,
        CardMakers<OrderModel>{
            [c](const OrderModel &order, qsizetype) { return new OrderDetailsCard(order, c); },
            [c](const OrderModel &order, qsizetype) { return new OrderDetailsCardSmall(order, c); },
            &OrderDetailsCard::shapeOf, &maySee},
        {.refresh = [c] { c->refreshHandler(); }, .largeColumns = 3, .mediumColumns = 2});
}
