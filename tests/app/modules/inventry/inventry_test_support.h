#pragma once

// What the inventory's tests share: a signed-in session at Kozhikode Main against the fake
// server, the inventory's controller made as a login makes it (with its panels connected), and
// products, pages and categories as the server sends them.

#include "../day_register/day_register_test_support.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

namespace inventry_test {

// A product: "SKU:name:stock" with stock "-" for one whose stock is not counted; `lines` are
// its variation lines as JSON objects.
inline QString productJson(const QString &skuNameStock, const QStringList &lines = {},
                           const QString &extra = {})
{
    const QStringList part = skuNameStock.split(u':');
    const bool managed = part.value(2) != u"-";
    return QStringLiteral(R"({"_id":"id-%1","sku":"%1","name":"%2","isStockManaged":%3,)"
                          R"("isEnabled":true,"isVariable":false,"isPriceFixed":true,)"
                          R"("inStock":%4,"variationLines":[%5]%6})")
        .arg(part.value(0), part.value(1),
             managed ? QStringLiteral("true") : QStringLiteral("false"),
             managed ? part.value(2) : QStringLiteral("0"), lines.join(u','),
             extra.isEmpty() ? QString() : QStringLiteral(",") + extra);
}

inline QByteArray page(const QStringList &products, int pageNo = 0, int totalDocs = -1,
                       int limit = 25)
{
    const int total = totalDocs < 0 ? int(products.size()) : totalDocs;
    return QStringLiteral(R"({"success":true,"data":{"docs":[%1],"totalDocs":%2,)"
                          R"("totalPages":%3,"pageNo":%4,"limit":%5}})")
        .arg(products.join(u','))
        .arg(total)
        .arg(limit > 0 ? (total + limit - 1) / limit : 1)
        .arg(pageNo)
        .arg(limit)
        .toUtf8();
}

// "c1:Snacks", "c2:Tea:c1" (a child of c1).
inline QByteArray categoriesJson(const QStringList &categories)
{
    QStringList items;
    for (const QString &c : categories) {
        const QStringList part = c.split(u':');
        items.append(
            QStringLiteral(R"({"_id":"%1","uId":"U-%1","name":"%2","parentCategory":%3})")
                .arg(
                    part.value(0), part.value(1),
                    part.value(2).isEmpty()
                        ? QStringLiteral("null")
                        : QStringLiteral(R"({"_id":"%1","name":"Parent %1"})").arg(part.value(2))));
    }
    return (QStringLiteral(R"({"success":true,"data":[)") + items.join(u',') + QStringLiteral("]}"))
        .toUtf8();
}

// A signed-in administrator at Kozhikode Main, the inventory registered, its categories served.
class InventorySession : public DayRegisterSession
{
public:
    bool start(const QStringList &categories = {QStringLiteral("c1:Snacks"),
                                                QStringLiteral("c2:Tea")})
    {
        if (!DayRegisterSession::start())
            return false;
        static bool registered = false;
        if (!registered) {
            registerInventryScreens();
            registered = true;
        }
        LocationModel location;
        location.id = QStringLiteral("L1");
        location.name = QStringLiteral("Kozhikode Main");
        session().selectedLocation = location;
        server().onJson(QStringLiteral("GET"), QStringLiteral("category"), 200,
                        categoriesJson(categories));
        return true;
    }

    // The controller as a login makes it: its panels and picker connected.
    InventryController *controller()
    {
        const QList<ControllerKind> kinds = AppPages::controllersOf(routes::inventry);
        if (kinds.isEmpty())
            return nullptr;
        auto *made = qobject_cast<InventryController *>(
            kinds.first().put({.tag = {}, .permanent = false, .session = true}));
        if (made)
            (void)QTest::qWaitFor([made] { return made->categories.hasLoaded(); });
        toasts().clear();
        return made;
    }
};

} // namespace inventry_test
