#pragma once

// What the purchase entry's tests share: a session that buys at "Main Shop" (L1) in rupees with
// the business's tax regime, the products and the supplier the cases buy from, and the window a
// screen test opens "/add-purchase" in, over the purchases' menu page.

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/project_split.h"
#include "app/routes/route_names.h"
#include "support/entry_screen_visit.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"

#include <boost/json.hpp>

namespace purchase_test {

// A session at L1 that also knows a second location; false when the server does not start.
inline bool startPurchasing(SessionFixture &fixture, bool gst = true, bool vat = false)
{
    if (!shop_session::start(fixture, gst, vat))
        return false;
    LocationModel here = fixture.session().selectedLocation();
    LocationModel other;
    other.id = QStringLiteral("L2");
    other.name = QStringLiteral("Store Room");
    fixture.session().locations.assign({here, other});
    return true;
}

// A stock-managed product bought at `cost` before tax, with one variation line at L1.
inline ProductModel product(const QString &id, double cost = 100, double rate = 18,
                            const QString &taxId = QStringLiteral("1001"))
{
    ProductModel p;
    p.id = id;
    p.name = QStringLiteral("Product ") + id;
    p.sku = QStringLiteral("SKU-") + id;
    p.taxId = taxId;
    p.isStockManaged = true;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    ProductVariationModel line;
    line.id = id + QStringLiteral("-v");
    line.location = QStringLiteral("L1");
    line.product = id;
    line.purchasePriceExc = cost;
    line.mrpInc = cost * 1.5;
    line.salePriceInc = cost * 1.3;
    line.inStock = 4;
    p.variationLines = QList<ProductVariationModel>{line};
    return p;
}

inline AccountModel supplier(const QString &id = QStringLiteral("S1"))
{
    AccountModel account;
    account.id = id;
    account.name = QStringLiteral("Suresh Traders");
    account.balance = 1500;
    return account;
}

// The cash and bank accounts a screen test pays from.
class Accounts : public PaymentAccountListSource
{
public:
    RxList<AccountModel> accounts;
    const RxList<AccountModel> &paymentAccountList() const override { return accounts; }
};

inline AccountModel account(const QString &id, const QString &name)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    a.balance = 5000;
    return a;
}

// The split the accounts area offers, as the expense entries meet it: what it was asked, and
// whether the user saved it (a saved split takes the whole amount in one line).
class FakeSplit : public ProjectSplit
{
public:
    mutable int asked = 0;
    mutable double amount = 0;
    bool saves = true;

    // Answers at once: the lines are filled before the task is handed back, so the task
    // itself holds no reference to them.
    QCoro::Task<bool> split(RxList<transaction_model::ProjectLine> &lines, double total,
                            QWidget *) const override
    {
        ++asked;
        amount = total;
        if (saves) {
            transaction_model::ProjectLine line;
            line.amount = total;
            lines.append(line);
        }
        return answered(saves);
    }

private:
    static QCoro::Task<bool> answered(bool saved) { co_return saved; }
};

// The window of a screen test, the purchases' menu page under the entry screen.
struct ScreenVisit : entry_screen::Visit
{
    bool gst = true;
    bool vat = false;

    // False when the server or the window does not start.
    bool start()
    {
        return Visit::start(
            [this](SessionFixture &fixture) { return startPurchasing(fixture, gst, vat); },
            routes::purchases);
    }
};

// The writer's keys of a purchase or a purchase return, in its order.
inline const QStringList documentKeys{QStringLiteral("_id"),
                                      QStringLiteral("business"),
                                      QStringLiteral("location"),
                                      QStringLiteral("addedBy"),
                                      QStringLiteral("purchaseReturnTotal"),
                                      QStringLiteral("purchaseDate"),
                                      QStringLiteral("refDate"),
                                      QStringLiteral("financialYear"),
                                      QStringLiteral("supplier"),
                                      QStringLiteral("isPurchaseReturn"),
                                      QStringLiteral("status"),
                                      QStringLiteral("type"),
                                      QStringLiteral("paymentStatus"),
                                      QStringLiteral("isPaid"),
                                      QStringLiteral("voucherNo"),
                                      QStringLiteral("refNo"),
                                      QStringLiteral("taxableValue"),
                                      QStringLiteral("freightCharges"),
                                      QStringLiteral("taxValue"),
                                      QStringLiteral("gstType"),
                                      QStringLiteral("discount"),
                                      QStringLiteral("subTotal"),
                                      QStringLiteral("finalTotal"),
                                      QStringLiteral("dueAmount"),
                                      QStringLiteral("roundOffAmount"),
                                      QStringLiteral("staffNote"),
                                      QStringLiteral("itemLines"),
                                      QStringLiteral("paymentLines"),
                                      QStringLiteral("createdAt"),
                                      QStringLiteral("updatedAt"),
                                      QStringLiteral("returnPurchaseId"),
                                      QStringLiteral("ogPurchaseId"),
                                      QStringLiteral("amoundPaid"),
                                      QStringLiteral("projectLines"),
                                      QStringLiteral("taxData"),
                                      QStringLiteral("voucherSeries")};

inline QStringList bodyKeys(const boost::json::object &object)
{
    QStringList keys;
    for (const auto &entry : object)
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

inline double jsonNumber(const boost::json::value &value)
{
    return value.is_double() ? value.as_double() : double(value.as_int64());
}

inline QString jsonText(const boost::json::value &value)
{
    return value.is_string() ? QString::fromStdString(std::string(value.as_string())) : QString();
}

} // namespace purchase_test
