#pragma once

// What the sales return's tests share: a session that sells at "Main Shop" (L1) with GST on, the
// inventory's look-ups answered by the test itself (in the order the test chooses), and the
// products and batches the cases return.

#include "app/core/provided.h"
#include "app/data/models/product_model.h"
#include "app/helpers/picker_sources.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "support/session_fixture.h"

#include <QApplication>
#include <QTest>

#include <QCoroSignal>
#include <QTimer>

#include <functional>
#include <memory>

namespace sales_return_test {

// Starts the fake server and seeds a session at L1 with the business's tax regime; false when
// the server does not start.
inline bool startReturning(SessionFixture &fixture, bool gst = true, bool vat = false)
{
    if (!fixture.start())
        return false;
    fixture.seed();
    LocationModel here;
    here.id = QStringLiteral("L1");
    here.name = QStringLiteral("Main Shop");
    CurrencyModel rupee;
    rupee.symbol = QStringLiteral("₹");
    here.currency = rupee;
    fixture.session().selectedLocation = here;
    fixture.session().businessSettings.update([&](BusinessSettings &settings) {
        settings.taxSettings.isGSTEnabled = gst;
        settings.taxSettings.isVATEnabled = vat;
        settings.generalSettings.decimalPoints = 2;
    });
    return true;
}

// A product of `batches` batches at a price, with the tax rate of its scheme.
inline ProductModel product(const QString &id, double price = 100, double rate = 18,
                            int batches = 1, const QString &taxId = QStringLiteral("1001"))
{
    ProductModel p;
    p.id = id;
    p.name = QStringLiteral("Product ") + id;
    p.sku = QStringLiteral("SKU-") + id;
    p.taxId = taxId;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    QList<ProductVariationModel> lines;
    for (int i = 0; i < batches; ++i) {
        ProductVariationModel batch;
        batch.id = id + QStringLiteral("-b%1").arg(i);
        batch.location = QStringLiteral("L1");
        batch.salePriceInc = price;
        batch.mrpInc = price + 20;
        batch.purchasePriceExc = price / 2;
        lines.append(batch);
    }
    p.variationLines = lines;
    return p;
}

// The inventory's look-ups, answered by the test: each reply waits until the test releases it
// (release(i)), or comes at once when `immediate` is set.
class FakeLookup : public ProductLookupSource
{
public:
    struct Pending
    {
        QString text;
        QString category;
        QList<ProductModel> reply;
        std::shared_ptr<QTimer> gate;
    };

    bool immediate = true;
    QList<ProductModel> searchReply;
    std::optional<QList<ProductModel>> skuReply;
    QList<Pending> searches;
    QStringList skusAsked;

    QCoro::Task<QList<ProductModel>> searchProductWithCategoryHandler(QString text,
                                                                      QString categoryId) override
    {
        Pending pending{text, categoryId, searchReply, std::make_shared<QTimer>()};
        pending.gate->setSingleShot(true);
        searches.append(pending);
        if (!immediate)
            co_await qCoro(pending.gate.get(), &QTimer::timeout);
        co_return pending.reply;
    }
    QCoro::Task<std::optional<QList<ProductModel>>>
    searchProductWithSkuHandler(QString sku) override
    {
        skusAsked.append(sku);
        co_return skuReply;
    }
    // Lets search `i` answer now.
    void release(qsizetype i) { searches[i].gate->start(0); }
};

// Installs `lookup` as the inventory's look-ups for the life of the returned guard.
inline std::shared_ptr<void> provideLookup(FakeLookup *lookup)
{
    provided::provide<ProductLookupSource>([lookup] { return lookup; });
    return std::shared_ptr<void>(nullptr,
                                 [](void *) { provided::provide<ProductLookupSource>({}); });
}

// What a screen test of the return stands on: the session at L1, the look-ups above and a shown,
// active window whose page stack holds "/sales", over which the test opens the route.
struct ScreenVisit
{
    std::unique_ptr<SessionFixture> session = std::make_unique<SessionFixture>();
    FakeLookup lookup;
    std::shared_ptr<void> provided;
    std::unique_ptr<AppNavigator> navigator;

    // False when the server or the window does not start.
    bool start()
    {
        if (!startReturning(*session))
            return false;
        provided = provideLookup(&lookup);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        if (!QTest::qWaitForWindowExposed(navigator.get()))
            return false;
        activate();
        PageStack::push(routes::sales);
        session->toasts().clear();
        return true;
    }
    // A toast is a window of its own and takes the activation: the screen's keys need their
    // window active again.
    void activate()
    {
        QApplication::setActiveWindow(navigator.get());
        (void)QTest::qWaitForWindowActive(navigator.get());
    }
    ~ScreenVisit()
    {
        navigator.reset();
        provided.reset();
        session.reset();
    }
};

} // namespace sales_return_test
