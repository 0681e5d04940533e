#pragma once

// What the tests of the purchase pages (a purchase's and an expense purchase's) stand on: a
// signed-in session whose server answers the page's "single" with one voucher, the window the
// page opens in, and the page once its voucher has loaded.

#include "app/data/models/purchase_model.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_arguments.h"
#include "app/widgets/custom_dialogue.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace purchase_detail_test {

// The server's answer of a voucher's "single".
inline QByteArray reply(const PurchaseModel &p)
{
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(purchaseModelToJson(p)) + '}';
}

struct DetailVisit
{
    SalesSession session;
    std::unique_ptr<AppNavigator> navigator;
    // The page's own controller, found by its type.
    std::function<PurchaseDetailController *()> controller;

    // False when the server does not start.
    bool start(const QString &singlePath, const PurchaseModel &voucher)
    {
        if (!session.start())
            return false;
        session.server().onJson(QStringLiteral("GET"), singlePath, 200, reply(voucher));
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        return true;
    }
    void stop()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        navigator.reset();
        session.stop();
    }
    // `route` opened on voucher `id` in a window of `size`: the page, once the voucher loaded (at
    // once for no id, which loads nothing).
    template<typename Route>
    PurchaseDetailView *open(const Route &route, const QString &id, QSize size)
    {
        navigator->resize(size);
        PageStack::push(route, {id});
        auto *view = navigator->findChild<PurchaseDetailView *>();
        if (view && !id.isEmpty())
            (void)QTest::qWaitFor([this] {
                const PurchaseDetailController *c = controller();
                return c && c->hasLoaded() && !c->isLoading();
            });
        return view;
    }
};

} // namespace purchase_detail_test
