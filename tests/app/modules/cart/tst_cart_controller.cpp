// The mobile cart's controller: one line per batch with its texts kept beside it, the prices by
// the tax settings, the bill discount, the scan look-up, the phone search and the checkout, and
// the cart that lives as long as the login.

#include "cart_test_support.h"

#include "app/data/models/account_model.h"
#include "app/session/day_register_store.h"
#include "support/test_main.h"

#include <QApplication>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace cart_test;

namespace {

AccountModel account(const QString &id, const QString &name, std::optional<QString> gstin = {})
{
    AccountModel a;
    a.id = id;
    a.name = name;
    a.phone = 9895098950;
    a.gstin = gstin;
    account_model::Address address;
    address.address = u"Market Road"_s;
    address.country = u"India"_s;
    address.state = u"Kerala"_s;
    address.pinCode = 676505;
    a.address = address;
    return a;
}

QByteArray accountsPage(const QList<AccountModel> &accounts)
{
    QByteArray docs = "[";
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (i)
            docs += ',';
        docs += QByteArray::fromStdString(accountModelToJson(accounts.at(i)));
    }
    return "{\"success\":true,\"data\":{\"docs\":" + docs +
           "],\"totalDocs\":" + QByteArray::number(accounts.size()) +
           ",\"page\":1,\"totalPages\":1}}";
}

} // namespace

Q_DECLARE_METATYPE(QList<cart_test::Batch>)
Q_DECLARE_METATYPE(QList<AccountModel>)
Q_DECLARE_METATYPE(QList<CartController::Focus>)

class TstCartController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }
    QStringList told(AlertType type) const
    {
        QStringList texts;
        for (const ToastRecorder::Toast &toast : m_fixture->toasts())
            if (toast.first == type)
                texts << toast.second;
        return texts;
    }
    // Signs in again with the business's tax settings and the POS's price settings.
    bool restart(bool taxFirst, bool mrpFirst = false, const QString &treatment = {})
    {
        m_fixture = std::make_unique<SessionFixture>();
        if (!shop_session::start(*m_fixture))
            return false;
        m_fixture->session().businessSettings.update([&](BusinessSettings &settings) {
            settings.taxSettings.isTaxFirstEnabled = taxFirst;
            settings.posSettings.setMrpAsMainPrice = mrpFirst;
        });
        if (!treatment.isEmpty())
            m_fixture->session().userSettings.update(
                [&](UserSettingsModel &user) { user.posSettings.taxTreatment = treatment; });
        registerPendingScreens();
        registerCartScreens();
        // What the login's other lists load as they start.
        server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, accountsPage({}));
        server().onJson(u"GET"_s, u"settings/voucherSeries/get/all"_s, 200,
                        R"({"success":true,"data":[]})");
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        if (!QTest::qWaitFor([this] { return server().requests().size() >= 2; }))
            return false;
        QApplication::processEvents();
        m_fixture->toasts().clear();
        return Container::isRegistered<CartController>();
    }

private Q_SLOTS:
    void init() { QVERIFY(restart(false)); }
    void cleanup()
    {
        SessionControllers::end();
        m_fixture.reset();
    }

    // A sign-in starts the cart with the user's tax treatment and default POS customer, and its
    // header with the session's open till.
    void startsWithTheUsersDefaults()
    {
        SessionControllers::end();
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->session().userSettings.update([](UserSettingsModel &user) {
            user.posSettings.defualtCustomer = u"C7"_s;
            user.posSettings.taxTreatment = u"Exclusive"_s;
        });
        DayRegisterModel open;
        open.id = u"DR1"_s;
        DayRegisterStore::instance()->dayRegister = open;
        server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                        accountsPage({account(u"C7"_s, u"Walk-in"_s)}));
        server().onJson(u"GET"_s, u"settings/voucherSeries/get/all"_s, 200,
                        R"({"success":true,"data":[]})");
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        CartController &c = sessionCart();
        QTRY_COMPARE(c.defaultCustomer().id, std::optional<QString>(u"C7"_s));
        QCOMPARE(c.taxMode(), u"Exclusive"_s);
        QCOMPARE(c.customerTreatment(), u"B2C"_s);
        QCOMPARE(c.saleData.paymentStatus, u"due"_s);
        QCOMPARE(c.saleData.dayRegister->id, std::optional<QString>(u"DR1"_s));
        bool asked = false;
        for (const FakeServer::Request &r : server().requests())
            asked = asked ||
                    r.rawQuery == u"location=L1&id=C7&type=sundry-debtors%2Csundry-creditors"_s;
        QVERIFY(asked);
        DayRegisterStore::instance()->reset();
    }

    // A batch added again raises its line; another batch of the same product is a line of its
    // own; each line's texts stay with it when an earlier line goes.
    void linesFollowTheirBatches()
    {
        CartController &c = sessionCart();
        const ProductModel p = product(u"p1"_s, {{u"b1"_s, 100}, {u"b2"_s, 80}, {u"b3"_s, 60}});
        c.addProductHandler(p, p.variationLines->at(0));
        c.addProductHandler(p, p.variationLines->at(0));
        QCOMPARE(c.getCartCount(), 1);
        QCOMPARE(c.lineText(0, Field::quantity), u"2.0"_s);
        QCOMPARE(c.lineText(0, Field::subTotal), u"200.00"_s);
        c.addProductHandler(p, p.variationLines->at(1));
        c.addProductHandler(p, p.variationLines->at(2));
        QCOMPARE(c.getCartCount(), 3);
        QCOMPARE(c.lineText(1, Field::quantity), u"1.0"_s);

        c.decrement(1);
        QCOMPARE(c.getCartCount(), 2);
        QCOMPARE(c.cartLines.at(1).variationId->id, u"b3"_s);
        QCOMPARE(c.lineText(1, Field::unitPrice), u"60.00"_s);
        QCOMPARE(c.lineText(1, Field::subTotal), u"60.00"_s);
        QCOMPARE(c.lineText(0, Field::quantity), u"2.0"_s);

        c.decrement(0);
        QCOMPARE(c.lineText(0, Field::quantity), u"1.0"_s);
        QCOMPARE(c.lineText(0, Field::subTotal), u"100.00"_s);
        c.increment(0);
        QCOMPARE(c.lineText(0, Field::quantity), u"2.0"_s);
        c.removeProduct(0);
        QCOMPARE(c.getCartCount(), 1);
        QCOMPARE(c.lineText(0, Field::productName), u"Product p1"_s);
        QCOMPARE(c.lineDiscountType(0), u"fixed"_s);
        QCOMPARE(c.subTotal(), 60.0);
    }

    void variableProductStaysAtItsQuantity()
    {
        CartController &c = sessionCart();
        ProductModel p = product(u"p1"_s, {{u"b1"_s}});
        p.isVariable = true;
        c.addProductHandler(p, p.variationLines->first());
        c.increment(0);
        QCOMPARE(c.lineText(0, Field::quantity), u"1.0"_s);
        QCOMPARE(told(AlertType::error), QStringList{u"We can't do that"_s});
    }

    // A line's figures by the business's tax settings and the user's tax treatment, as added
    // and after a second unit; the tax-first type is the cart's once it signs in.
    void prices_data()
    {
        QTest::addColumn<bool>("taxFirst");
        QTest::addColumn<bool>("mrpFirst");
        QTest::addColumn<QString>("priceTaxType"); // of the product's sale price
        QTest::addColumn<QString>("treatment");    // the user's
        QTest::addColumn<QStringList>("added");    // unit price, MRP, tax, sub total
        QTest::addColumn<QStringList>("twoUnits"); // tax, sub total
        QTest::newRow("no tax type")
            << false << false << u"Inclusive"_s << QString()
            << QStringList{u"118.00"_s, u"138.00"_s, u"0.00"_s, u"118.00"_s}
            << QStringList{u"0.00"_s, u"236.00"_s};
        QTest::newRow("MRP first") << false << true << u"Inclusive"_s << QString()
                                   << QStringList{u"138.00"_s, u"138.00"_s, u"0.00"_s, u"138.00"_s}
                                   << QStringList{u"0.00"_s, u"276.00"_s};
        QTest::newRow("tax first, price with tax")
            << true << false << u"Inclusive"_s << QString()
            << QStringList{u"118.00"_s, u"138.00"_s, u"18.00"_s, u"118.00"_s}
            << QStringList{u"36.00"_s, u"236.00"_s};
        QTest::newRow("tax first, without tax, sold with tax")
            << true << false << u"Exclusive"_s << QString()
            << QStringList{u"139.24"_s, u"138.00"_s, u"21.24"_s, u"139.24"_s}
            << QStringList{u"42.48"_s, u"278.48"_s};
        QTest::newRow("tax first, sold without tax")
            << true << false << u"Inclusive"_s << u"Exclusive"_s
            << QStringList{u"100.00"_s, u"138.00"_s, u"18.00"_s, u"118.00"_s}
            << QStringList{u"36.00"_s, u"236.00"_s};
    }
    void prices()
    {
        QFETCH(bool, taxFirst);
        QFETCH(bool, mrpFirst);
        QFETCH(QString, priceTaxType);
        QFETCH(QString, treatment);
        QFETCH(QStringList, added);
        QFETCH(QStringList, twoUnits);
        SessionControllers::end();
        QVERIFY(restart(taxFirst, mrpFirst, treatment));
        CartController &c = sessionCart();
        QCOMPARE(c.gstType(), taxFirst ? u"LGST"_s : QString());
        const ProductModel p =
            product(u"p1"_s, {{u"b1"_s, 118, u"L1"_s, 5, 138}}, 18, priceTaxType);
        c.addProductHandler(p, p.variationLines->first());
        QCOMPARE((QStringList{c.lineText(0, Field::unitPrice), c.lineText(0, Field::unitMrp),
                              c.lineText(0, Field::itemTax), c.lineText(0, Field::subTotal)}),
                 added);
        c.increment(0);
        QCOMPARE((QStringList{c.lineText(0, Field::itemTax), c.lineText(0, Field::subTotal)}),
                 twoUnits);
    }

    // A line text that reads as no number stops the recompute with the message; the line and
    // its texts stay together.
    void aLineTextThatIsNoNumber()
    {
        CartController &c = sessionCart();
        const ProductModel p = product(u"p1"_s, {{u"b1"_s}, {u"b2"_s, 50}});
        c.addProductHandler(p, p.variationLines->at(0));
        c.addProductHandler(p, p.variationLines->at(1));
        c.lineField(0, Field::unitPrice).setValue(u"1.2.3"_s);
        c.increment(0);
        QCOMPARE(told(AlertType::error), QStringList{u"Some Error Occured"_s});
        QCOMPARE(c.getCartCount(), 2);
        QCOMPARE(c.lineText(0, Field::subTotal), u"100.00"_s);
        c.removeProduct(0);
        QCOMPARE(c.lineText(0, Field::unitPrice), u"50.00"_s);
    }

    void totals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("price"); // of each line, of one unit
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");
        QTest::newRow("empty cart") << 1 << u"0"_s << 1 << 0.0 << 0.0 << 0.0;
        QTest::newRow("ten percent of 250") << 2 << u"10"_s << 1 << 250.0 << 25.0 << 225.0;
        QTest::newRow("ten percent of 200") << 2 << u"10"_s << 1 << 200.0 << 20.0 << 180.0;
        QTest::newRow("an amount") << 1 << u"15.5"_s << 1 << 200.0 << 15.5 << 184.5;
        QTest::newRow("blank") << 2 << QString() << 1 << 200.0 << 0.0 << 200.0;
        QTest::newRow("tenths add up exactly") << 1 << u"0.3"_s << 3 << 0.1 << 0.3 << 0.0;
    }
    void totals()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(int, lines);
        QFETCH(double, price);
        CartController &c = sessionCart();
        const ProductModel p =
            product(u"p1"_s, {{u"b1"_s, price}, {u"b2"_s, price}, {u"b3"_s, price}});
        for (int i = 0; price > 0 && i < lines; ++i)
            c.addProductHandler(p, p.variationLines->at(i));
        c.discountType = type;
        c.discountController.setValue(value);
        QCOMPARE(c.subTotal(), price * lines);
        QTEST(c.totalDiscount(), "discount");
        QTEST(c.grandTotal(), "total");
    }

    // A scanned code: one batch for sale here goes in and the scan screen closes onto the cart;
    // several go to the product page in its place; a product with none for sale here is told.
    void scan_data()
    {
        QTest::addColumn<QList<Batch>>("batches");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("pages"); // the stack afterwards, above "/sales"
        QTest::addColumn<QStringList>("warned");
        const QStringList scanning{u"/cart"_s, cart_pages::scan.toString()};
        QTest::newRow("one here") << QList<Batch>{{u"b1"_s}, {u"b2"_s, 100, u"L2"_s}} << true << 1
                                  << QStringList{u"/cart"_s} << QStringList();
        QTest::newRow("no location, no stock kept")
            << QList<Batch>{{u"b1"_s, 100, std::nullopt}, {u"b2"_s, 100, u"L1"_s, 0}} << true << 1
            << QStringList{u"/cart"_s} << QStringList();
        QTest::newRow("two here") << QList<Batch>{{u"b1"_s}, {u"b2"_s}} << true << 0
                                  << QStringList{u"/cart"_s, u"/product-info"_s} << QStringList();
        QTest::newRow("only elsewhere")
            << QList<Batch>{{u"b1"_s, 100, u"L2"_s}, {u"b2"_s, 100, u"L1"_s, std::nullopt}} << true
            << 0 << scanning << QStringList{u"No Matching Product Found"_s};
        QTest::newRow("no product") << QList<Batch>{} << false << 0 << scanning << QStringList();
    }
    void scan()
    {
        QFETCH(QList<Batch>, batches);
        QFETCH(bool, found);
        QFETCH(QStringList, pages);
        const ProductModel p = product(u"p1"_s, batches);
        server().onJson(u"GET"_s, u"product/search"_s, 200,
                        searchReply(found ? QList<ProductModel>{p} : QList<ProductModel>{}));
        std::unique_ptr<AppNavigator> stack = shownStack();
        PageStack::push(routes::cart);
        PageStack::push(cart_pages::scan);
        QCoro::waitFor(sessionCart().searchProductWithSku(u"8901234"_s));
        QTEST(int(sessionCart().getCartCount()), "lines");
        QCOMPARE(stack->routes(), QStringList{u"/sales"_s} + pages);
        QTEST(told(AlertType::warning), "warned");
        const FakeServer::Request *asked = server().lastRequest(u"GET"_s, u"product/search"_s);
        QVERIFY(asked);
        QCOMPARE(asked->rawQuery, u"search=&sku=8901234&location=L1"_s);
        if (pages.last() == u"/product-info")
            QCOMPARE(PageStack::arguments(routes::productInfo)->sku, u"8901234"_s);
        // A second answer finds the cart on top and leaves it there.
        if (pages == QStringList{u"/cart"_s}) {
            QCoro::waitFor(sessionCart().searchProductWithSku(u"8901234"_s));
            QCOMPARE(stack->routes(), (QStringList{u"/sales"_s, u"/cart"_s}));
        }
    }

    // "Bill To"'s phone search: the first account found fills the form and moves on to the
    // tax treatment; nobody found leaves the name to be typed.
    void phoneSearch_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QList<AccountModel>>("accounts");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QList<CartController::Focus>>("focus");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("found with GSTIN")
            << u" 9895098950 "_s
            << QList<AccountModel>{account(u"A1"_s, u"Fathima Traders"_s, u"32AAAAA0000A1Z5"_s)}
            << u"Fathima Traders"_s << u"B2B"_s
            << QList<CartController::Focus>{CartController::Focus::taxTreatment} << QStringList();
        QTest::newRow("found without")
            << u"9895098950"_s << QList<AccountModel>{account(u"A1"_s, u"Ameen"_s)} << u"Ameen"_s
            << u"B2C"_s << QList<CartController::Focus>{CartController::Focus::taxTreatment}
            << QStringList();
        QTest::newRow("nobody") << u"9895098950"_s << QList<AccountModel>{} << QString() << u"B2C"_s
                                << QList<CartController::Focus>{CartController::Focus::name}
                                << QStringList();
        QTest::newRow("no phone") << u"  "_s << QList<AccountModel>{} << u"Typed"_s << u"B2C"_s
                                  << QList<CartController::Focus>{}
                                  << QStringList{u"Please enter customer phone first"_s};
    }
    void phoneSearch()
    {
        QFETCH(QString, phone);
        QFETCH(QList<AccountModel>, accounts);
        QFETCH(QList<CartController::Focus>, focus);
        server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, accountsPage(accounts));
        CartController &c = sessionCart();
        c.contact.phoneController.setValue(phone);
        c.contact.customerNameController.setValue(u"Typed"_s);
        QList<CartController::Focus> moved;
        connect(&c, &CartController::focusRequested, this,
                [&moved](CartController::Focus place) { moved.append(place); });
        QCoro::waitFor(c.handlePhoneNumberSearch());
        QTEST(c.contact.customerNameController(), "name");
        QTEST(c.customerTreatment(), "treatment");
        QCOMPARE(moved, focus);
        QTEST(told(AlertType::error), "refused");
        if (!accounts.isEmpty()) {
            QCOMPARE(c.selectedCustomer().id, accounts.first().id);
            QCOMPARE(c.contact.address1Controller(), u"Market Road"_s);
            QCOMPARE(c.contact.pincodeController(), u"676505"_s);
            const FakeServer::Request *asked =
                server().lastRequest(u"GET"_s, u"accounts/search/v2"_s);
            QCOMPARE(asked->rawQuery,
                     u"location=L1&search=9895098950&type=sundry-debtors%2Csundry-creditors"_s);
        }
    }

    // The checkout's order of checks, what it asks, what it sends and where it ends.
    void checkout_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("pincode");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<int>("created"); // the server's status for the new account
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("told"); // every toast, in order
        QTest::addColumn<bool>("paid");        // the payment page opened
        QTest::newRow("no right") << false << true << QString() << QString() << false << false
                                  << 201 << false
                                  << QStringList{u"You Are Not Authorized For This"_s} << false;
        QTest::newRow("selected") << true << true << u"9846023456"_s << QString() << false << false
                                  << 201 << false << QStringList() << true;
        QTest::newRow("new, blank pincode")
            << true << false << u"9846023456"_s << u" "_s << true << false << 201 << true
            << QStringList{u"Customer added successfully"_s} << true;
        QTest::newRow("new, pincode")
            << true << false << u"9846023456"_s << u"676505"_s << true << false << 201 << true
            << QStringList{u"Customer added successfully"_s} << true;
        QTest::newRow("new refused, no default")
            << true << false << u"9846023456"_s << QString() << false << false << 201 << true
            << QStringList{u"Please select a customer"_s} << false;
        QTest::newRow("new refused, default")
            << true << false << u"9846023456"_s << QString() << false << true << 201 << true
            << QStringList{u"Default Customer Applied"_s} << true;
        QTest::newRow("nothing typed, default")
            << true << false << QString() << QString() << false << true << 201 << false
            << QStringList{u"Default Customer Applied"_s} << true;
        QTest::newRow("creation fails")
            << true << false << u"9846023456"_s << QString() << true << false << 500 << true
            << QStringList{u"Something is wrong"_s, u"Customer creation failed"_s} << false;
        QTest::newRow("phone too long")
            << true << false << u"98460234569846023456"_s << QString() << true << false << 201
            << false << QStringList{u"The Phone No is not a valid number"_s} << false;
    }
    void checkout()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, selected);
        QFETCH(QString, phone);
        QFETCH(QString, pincode);
        QFETCH(bool, answer);
        QFETCH(bool, hasDefault);
        QFETCH(int, created);
        QFETCH(bool, paid);
        AccountModel made = account(u"NEW"_s, u"Sara"_s);
        server().onJson(u"POST"_s, u"accounts"_s, created,
                        created == 201
                            ? "{\"success\":true,\"data\":" +
                                  QByteArray::fromStdString(accountModelToJson(made)) + '}'
                            : QByteArray("{\"success\":false}"));
        if (!allowed)
            m_fixture->signInAs({u"Edit Sale"_s});
        std::unique_ptr<AppNavigator> stack = shownStack();
        PageStack::push(routes::cart);
        CartController &c = sessionCart();
        if (selected)
            c.selectedCustomer = account(u"A1"_s, u"Fathima Traders"_s);
        if (hasDefault)
            c.defaultCustomer = account(u"DEF"_s, u"Walk-in"_s);
        QStringList questions;
        c.confirm = [&questions, answer](QString question) -> QCoro::Task<bool> {
            questions.append(question);
            co_return answer;
        };
        c.contact.phoneController.setValue(phone);
        c.contact.customerNameController.setValue(u"Sara"_s);
        c.contact.address1Controller.setValue(u"Beach Road"_s);
        c.contact.stateController.setValue(u"Kerala"_s);
        c.contact.stateCodeController.setValue(u"32"_s);
        c.contact.pincodeController.setValue(pincode);
        m_fixture->toasts().clear();
        QCoro::waitFor(c.saveCartHandler());
        QFETCH(bool, asked);
        QCOMPARE(questions,
                 asked ? QStringList{u"Proceed With This New Customer?"_s} : QStringList());
        QTEST(m_fixture->toasts().texts(), "told");
        QCOMPARE(stack->routes().last(), paid ? cart_pages::payment.toString() : u"/cart"_s);
        QVERIFY(!c.isLoading());
        const QList<FakeServer::Request> sent = m_fixture->requestsTo(u"POST"_s, u"accounts"_s);
        QCOMPARE(sent.size(), asked && answer ? 1 : 0);
        if (!sent.isEmpty()) {
            const QByteArray pin = pincode.trimmed().isEmpty() ? "null" : pincode.toUtf8();
            // Every key of the account record, in the record's order: what is not typed is null.
            QCOMPARE(sent.first().body,
                     R"({"locations":["L1"],"balance":null,"uId":null,"openingBalance":null,)"
                     R"("_id":null,"userName":null,"pan":null,"userHashKey":null,"level":null,)"
                     R"("admin":null,"isFavourite":null,"name":"Sara","isBlocked":null,)"
                     R"("isLoginAllowed":null,"phone":9846023456,"mailId":null,"salary":null,)"
                     R"("shift":null,"createdAt":null,"updatedAt":null,"__v":null,)"
                     R"("isCustomer":null,"business":null,"gstin":null,"type":"sundry-debtors",)"
                     R"("image":null,"address":{"address":"Beach Road","address2":null,)"
                     R"("country":"","state":"Kerala","stateCode":"32","pinCode":)" +
                         pin +
                         R"(},"group":null,"inventoryPriceGroup":null,"customId":null,)"
                         R"("sortIndex":null,"isCostCentreEnabled":false})");
            QCOMPARE(c.selectedCustomer().id.value_or(QString()),
                     created == 201 ? u"NEW"_s : QString());
        }
        if (hasDefault && !selected && !(asked && answer))
            QCOMPARE(c.contact.customerNameController(), u"Walk-in"_s);
    }

    // The sign-in's cart is the one "/cart" shows, whatever screens come between; a logout or a
    // switch ends it, and the next sign-in starts empty.
    void keptForTheLogin()
    {
        std::unique_ptr<AppNavigator> stack = shownStack();
        CartController *first = &sessionCart();
        PageStack::push(routes::cart);
        const ProductModel p = product(u"p1"_s, {{u"b1"_s}});
        first->addProductHandler(p, p.variationLines->first());
        PageStack::back();
        PageStack::push(routes::quotations);
        PageStack::back();
        PageStack::push(routes::cart);
        QCOMPARE(&sessionCart(), first);
        QCOMPARE(sessionCart().getCartCount(), 1);
        QCOMPARE(provided::find<ProductCart>()->getCartCount(), 1);

        QPointer<CartController> ended(first);
        SessionControllers::end();
        QTRY_VERIFY(!ended);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QCOMPARE(sessionCart().getCartCount(), 0);
        QCOMPARE(provided::find<ProductCart>()->getCartCount(), 0);
    }
};

ORVANE_TEST_MAIN(TstCartController)
#include "tst_cart_controller.moc"
