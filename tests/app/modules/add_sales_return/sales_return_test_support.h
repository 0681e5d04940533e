#pragma once

// What the sales return's tests share: a session that sells at "Main Shop" (L1) with GST on, the
// inventory's look-ups answered by the test itself (in the order the test chooses), and the
// products and batches the cases return.

#include "app/data/models/product_model.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "support/entry_screen_visit.h"
#include "support/product_lookup_fake.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"

#include <QTest>

#include <functional>
#include <memory>

namespace sales_return_test {

using product_lookup::FakeLookup;
using product_lookup::provideLookup;

// A session at L1 with the business's tax regime; false when the server does not start.
inline bool startReturning(SessionFixture &fixture, bool gst = true, bool vat = false)
{
    return shop_session::start(fixture, gst, vat);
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

// What a screen test of the return stands on: the session at L1, the look-ups above and a shown,
// active window whose page stack holds "/sales", over which the test opens the route.
struct ScreenVisit : entry_screen::Visit
{
    // False when the server or the window does not start.
    bool start()
    {
        return Visit::start([](SessionFixture &fixture) { return startReturning(fixture); },
                            routes::sales);
    }
};

} // namespace sales_return_test
