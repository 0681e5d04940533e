#include "app/modules/orders/views/orders_view.h"

#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/views/kot_view.h"
#include "app/modules/orders/views/order_page_view.h"
#include "app/modules/orders/widgets/tab_bar_button.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/screen_layouts.h"

#include <QStackedWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

OrdersView::OrdersView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"ordersView"_s);
    auto *c = controller<OrdersController>();
    for (const QString &title : {u"Orders"_s, u"Kot"_s}) {
        auto *tab = new TabBarButton(title);
        const int page = int(m_tabs.size());
        connect(tab, &QAbstractButton::clicked, this, [c, page] { c->selectedPage = page; });
        addLeading(tab);
        m_tabs.append(tab);
    }
    addAction(u"POS"_s, u"cart"_s,
              [] { AppPages::pushAfresh(routes::posV2, OrdersController::newOrderArguments()); },
              {.onSmall = false});
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->refreshHandler(); }, {.ownButton = true});

    m_pages = new QStackedWidget;
    m_pages->addWidget(
        screenPage({.permissions = {u"View Orders"_s},
                    .large = [](QWidget *parent) { return new OrderPageView(parent); },
                    .backArrow = false}));
    m_pages->addWidget(screenPage({.permissions = {u"View Kot"_s},
                                   .large = [](QWidget *parent) { return new KotView(parent); },
                                   .backArrow = false}));
    setBody(m_pages);
    BusyOverlay::follow(m_pages, c->isLoading);

    const auto showPage = [this, c] {
        const int page = std::clamp(c->selectedPage(), 0, 1);
        m_pages->setCurrentIndex(page);
        for (int i = 0; i < m_tabs.size(); ++i) {
            if (m_tabs.at(i))
                m_tabs.at(i)->setSelected(i == page);
        }
    };
    connect(&c->selectedPage, &RxBase::changed, this, showPage);
    showPage();
}

TabBarButton *OrdersView::tab(int page) const
{
    return page >= 0 && page < m_tabs.size() ? m_tabs.at(page).data() : nullptr;
}

QWidget *OrdersView::currentPage() const
{
    return m_pages->currentWidget();
}
