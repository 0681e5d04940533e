#pragma once

// What the tests of the purchase pages (a purchase's and an expense purchase's) stand on: a
// signed-in session whose server answers the page's "single" with one voucher, the window the
// page opens in, the page once its voucher has loaded, what it asked, and the workbook it writes.

#include "app/core/container.h"
#include "app/data/models/purchase_model.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"

#include <QByteArray>
#include <QCoroTask>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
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
    // Where the page asks for its voucher, under /api/v1.
    QString singlePath;

    // The page of `Controller`, its server answering `path` with `voucher`; false when the server
    // does not start.
    template<typename Controller>
    bool start(const QString &path, const PurchaseModel &voucher)
    {
        controller = [] { return Container::find<Controller>(); };
        singlePath = path;
        if (!session.start())
            return false;
        answer(voucher);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        return true;
    }
    // The server's answer to the page's next "single", after `delayMs`.
    void answer(const PurchaseModel &voucher, int delayMs = 0)
    {
        session.server().onJson(QStringLiteral("GET"), singlePath, 200, reply(voucher), delayMs);
    }
    QList<FakeServer::Request> singles() const
    {
        return session.requestsTo(QStringLiteral("GET"), singlePath);
    }
    // The queries of the page's "single" requests in their order, once `count` have gone and a
    // further one had the time to follow.
    QStringList singleQueries(qsizetype count) const
    {
        (void)QTest::qWaitFor([&] { return singles().size() >= count; });
        QTest::qWait(100);
        QStringList sent;
        for (const FakeServer::Request &r : singles())
            sent.append(r.rawQuery);
        return sent;
    }
    // The lines' workbook `view` writes into `folder`: its path, empty when none was written.
    static QString workbook(PurchaseDetailView *view, const QTemporaryDir &folder)
    {
        grid::GridExportOptions options;
        options.folder = folder.path();
        options.open = [](const QString &) {};
        return QCoro::waitFor(view->exportLines(grid_export::ExportFormat::xlsx, options));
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
                return c && c->purchase.hasLoaded() && !c->purchase.isLoading();
            });
        return view;
    }
};

} // namespace purchase_detail_test
