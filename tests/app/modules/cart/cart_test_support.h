#pragma once

// What the cart's tests share: the session at "Main Shop" (L1, rupees, two decimals), the cart
// the session keeps, and products written as the server sends them.

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/models/product_model.h"
#include "app/modules/cart/cart_pages.h"
#include "app/modules/cart/cart_screens.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"

#include <QTest>

#include <memory>

namespace cart_test {

using Field = CartController::Field;

// A batch of a product at `location` (none: every location) with `stock`.
struct Batch
{
    QString id;
    double price = 100;
    std::optional<QString> location = QStringLiteral("L1");
    std::optional<double> stock = 5;
    double mrp = 120;
    QString first = {}; // the first variation value, none when empty
};

inline ProductModel product(const QString &id, const QList<Batch> &batches, double rate = 18,
                            const QString &priceTaxType = QStringLiteral("Inclusive"))
{
    ProductModel p;
    p.id = id;
    p.name = QStringLiteral("Product ") + id;
    p.sku = QStringLiteral("SKU-") + id;
    p.isStockManaged = true;
    p.salePriceTaxType = priceTaxType;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    QList<ProductVariationModel> lines;
    for (const Batch &b : batches) {
        ProductVariationModel v;
        v.id = b.id;
        v.location = b.location;
        v.inStock = b.stock;
        v.salePriceInc = b.price;
        v.mrpInc = b.mrp;
        v.purchasePriceExc = b.price / 2;
        if (!b.first.isEmpty()) {
            product_variation_model::Variation first;
            VariationModel kind;
            kind.id = QStringLiteral("size");
            first.id = kind;
            first.value = b.first;
            v.variation1 = first;
        }
        lines.append(v);
    }
    p.variationLines = lines;
    return p;
}

inline QByteArray searchReply(const QList<ProductModel> &products)
{
    QByteArray out = "{\"success\":true,\"data\":[";
    for (qsizetype i = 0; i < products.size(); ++i) {
        if (i)
            out += ',';
        out += QByteArray::fromStdString(productModelToJson(products.at(i)));
    }
    return out + "]}";
}

// The session signed in at L1 with the cart the sign-in makes; false when the server does not
// start.
inline bool signIn(SessionFixture &fixture, bool gst = true)
{
    registerPendingScreens();
    registerCartScreens();
    if (!shop_session::start(fixture, gst))
        return false;
    SessionControllers::start(SessionControllers::Phase::services, QStringLiteral("orvane_user"));
    return Container::find<CartController>() != nullptr;
}

inline CartController &sessionCart()
{
    return *Container::find<CartController>();
}

// The window's page stack with "/sales" under the cart.
inline std::unique_ptr<AppNavigator> shownStack()
{
    auto navigator = std::make_unique<AppNavigator>();
    AppPages::install(*navigator);
    navigator->resize(1366, 768);
    navigator->show();
    PageStack::push(routes::sales);
    return navigator;
}

} // namespace cart_test
