#pragma once

// What the purchase entry's tests share: a session that buys at "Main Shop" (L1) in rupees with
// the business's tax regime, the products, the supplier and the stored purchases the cases buy
// from and return, a save as the server receives it, and the window a screen test opens an entry
// in, over the purchases' menu page (with the split over projects for the expense entries).

#include "app/core/provided.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/project_split.h"
#include "app/routes/route_names.h"
#include "support/entry_screen_visit.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"

#include <QCoroTask>
#include <boost/json.hpp>

namespace purchase_test {

// A screen test's keys, as every entry screen's test types them.
using entry_screen::closeDialogues;
using entry_screen::focused;
using entry_screen::focusIsOn;
using entry_screen::type;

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

// A purchase stored at L2 from the supplier, of `lines` under `gstType`, dated `date`.
inline PurchaseModel storedAt(const QString &id, const QString &voucherNo, const QString &gstType,
                              const QDateTime &date, QList<purchase_model::ItemLine> lines)
{
    PurchaseModel p;
    p.id = id;
    p.voucherNo = voucherNo;
    p.location = QStringLiteral("L2");
    p.supplier = supplier();
    p.gstType = gstType;
    p.purchaseDate = DateTimeValue::local(date);
    p.itemLines = std::move(lines);
    return p;
}

// The entry row's one unit of P1 at 100 under LGST at 18 (118 with tax) confirmed into `entry`'s
// lines; false when the entry refuses it.
template<typename Entry>
bool addOneLine(Entry &entry)
{
    entry.gstType = QStringLiteral("LGST");
    return entry.selectProductHandler(product(QStringLiteral("P1"))) &&
           QCoro::waitFor(entry.confirmAddProductHandler(true, -1));
}

// The body of the last request the server received, when that was a `method` (else empty).
inline boost::json::object lastBody(SessionFixture &fixture,
                                    const QString &method = QStringLiteral("POST"))
{
    const QList<FakeServer::Request> sent = fixture.server().requests();
    if (sent.isEmpty() || sent.last().method != method)
        return {};
    return boost::json::parse(sent.last().body.toStdString()).as_object();
}

// `entry` saved against a server that takes `method` on `path` (under /api/v1): the body it
// received, empty when nothing was sent.
template<typename Entry>
boost::json::object savedBody(SessionFixture &fixture, Entry &entry, const QString &path,
                              const QString &method = QStringLiteral("POST"))
{
    fixture.server().onJson(method, path, 200, R"({"success":true})");
    fixture.server().clearRequests();
    QCoro::waitFor(entry.saveSaleHandler());
    return lastBody(fixture, method);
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

// The window of an expense entry's screen test: the purchases' one, with the split over projects
// answered by `split` while the visit lasts.
struct ExpenseScreenVisit : ScreenVisit
{
    FakeSplit split;

    bool start()
    {
        provided::provide<ProjectSplit>([this]() -> ProjectSplit * { return &split; });
        return ScreenVisit::start();
    }
    ~ExpenseScreenVisit()
    {
        entry_screen::closeDialogues();
        provided::provide<ProjectSplit>({});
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
