#include "app/core/container.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/session/day_register_store.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QSignalSpy>

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QByteArray products(const QStringList &ids)
{
    QByteArray list;
    for (const QString &id : ids) {
        list +=
            (list.isEmpty() ? "" : ",") +
            uR"({"_id":"%1","name":"%1","isStockManaged":false,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[]})"_s
                .arg(id)
                .toUtf8();
    }
    return R"({"success":true,"data":[)" + list + "]}";
}

QByteArray page(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs +
           R"(],"totalDocs":1,"totalPages":1,"page":0,"limit":10}})";
}

OrderModel tableOrder(bool withType)
{
    OrderModel order;
    TableModel t1;
    t1.name = u"T1"_s;
    TableModel t2;
    t2.name = u"T2"_s;
    order.table = QList{t1, t2};
    if (withType)
        order.orderType = u"Take Away"_s;
    UserModel staff;
    staff.id = u"U7"_s;
    staff.name = u"Ravi"_s;
    order.staff = staff;
    AccountModel customer;
    customer.id = u"C3"_s;
    customer.name = u"Meena"_s;
    order.customer = customer;
    sale_model::ItemLine line;
    ProductModel product;
    product.id = u"P1"_s;
    line.product = product;
    ProductVariationModel variation;
    variation.id = u"V1"_s;
    variation.salePriceInc = 40;
    line.variationId = variation;
    line.id = u"OL1"_s;
    line.quantity = 2;
    line.unitPriceIncTax = 40;
    line.unitPriceBeforeDiscount = 40;
    line.lineDiscountType = u"fixed"_s;
    order.itemLines = {line};
    return order;
}

} // namespace

class TstPosV2Startup : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    void openRegister(bool open)
    {
        DayRegisterModel day;
        if (open)
            day.id = u"R9"_s;
        DayRegisterStore::instance()->dayRegister = day;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerInventryScreens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel here;
        here.id = u"L1"_s;
        here.name = u"Main Shop"_s;
        m_fixture->session().selectedLocation = here;
        openRegister(true);
    }
    void cleanup()
    {
        DayRegisterStore::instance()->reset();
        m_fixture.reset();
    }

    // The user's POS defaults reach the bill; the default customer is looked up by its id.
    void userDefaults()
    {
        m_fixture->session().userSettings.update([](UserSettingsModel &settings) {
            settings.posSettings.defaultCashAcc = u"CASH1"_s;
            settings.posSettings.defaultBankAcc = u"BANK1"_s;
            settings.posSettings.taxTreatment = u"Exclusive"_s;
            settings.posSettings.defualtCustomer = u"C9"_s;
            settings.posSettings.isCustomerDialogEnabled = true;
        });
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                                   page(R"({"_id":"C9","name":"Walk-in"})"));
        PosV2Controller c;
        QSignalSpy defaultLoaded(&c.defaultCustomer, &RxBase::changed);
        c.onInit({});
        QCOMPARE(c.cashAccountId(), u"CASH1"_s);
        QCOMPARE(c.bankAccountId(), u"BANK1"_s);
        QCOMPARE(c.taxTreatmentMode(), u"Exclusive"_s);
        QCOMPARE(c.contact.phoneController.value(), u"91"_s);
        QVERIFY(defaultLoaded.wait());
        QCOMPARE(c.defaultCustomer().name, u"Walk-in"_s);
        const auto requests = m_fixture->server().requests();
        const auto lookup = std::find_if(requests.cbegin(), requests.cend(), [](const auto &r) {
            return r.path.endsWith(u"accounts/search/v2");
        });
        QVERIFY(lookup != requests.cend());
        QCOMPARE(lookup->query.queryItemValue(u"id"_s), u"C9"_s);
        QCOMPARE(lookup->query.queryItemValue(u"location"_s), u"L1"_s);
        QCOMPARE(lookup->query.queryItemValue(u"type"_s, QUrl::FullyDecoded),
                 u"sundry-debtors,sundry-creditors"_s);
    }

    // Nothing set: the bill keeps its own defaults and no customer is looked up.
    void unsetDefaults()
    {
        PosV2Controller c;
        c.onInit({});
        QCOMPARE(c.taxTreatmentMode(), u"Inclusive"_s);
        QVERIFY(c.cashAccountId().isEmpty());
        QVERIFY(c.contact.phoneController.value().isEmpty());
        QTest::qWait(50);
        for (const auto &request : m_fixture->server().requests())
            QVERIFY(!request.path.endsWith(u"accounts/search/v2"));
        QVERIFY(!c.defaultCustomer().id);
    }

    void dayRegister_data()
    {
        QTest::addColumn<QString>("visit"); // "sale", "edit" or "order"
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("missing");
        QTest::newRow("new sale, open") << u"sale"_s << true << false;
        QTest::newRow("new sale, none open") << u"sale"_s << false << true;
        QTest::newRow("edit, none open") << u"edit"_s << false << false;
        QTest::newRow("new order, none open") << u"order"_s << false << true;
    }
    void dayRegister()
    {
        QFETCH(QString, visit);
        QFETCH(bool, open);
        QFETCH(bool, missing);
        openRegister(open);
        PosV2Controller c;
        QSignalSpy leaves(&c, &PosV2Controller::dayRegisterMissing);
        std::optional<route_args::PosV2> arguments;
        if (visit == u"edit")
            arguments = route_args::PosV2{.isEditMode = true, .sale = SaleModel{}};
        else if (visit == u"order")
            arguments = route_args::PosV2{.isOrderMode = true};
        c.onInit(arguments);
        QCOMPARE(leaves.size(), missing ? 1 : 0);
        QCOMPARE(c.currentSale.dayRegister.has_value(), open && !c.isEditMode());
        if (c.currentSale.dayRegister)
            QCOMPARE(c.currentSale.dayRegister->id, u"R9"_s);
    }

    void taxFirst_data()
    {
        QTest::addColumn<bool>("taxFirst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<QString>("gstType");
        QTest::newRow("off") << false << false << true << QString();
        QTest::newRow("GST") << true << false << true << u"LGST"_s;
        QTest::newRow("VAT") << true << true << false << u"Domestic"_s;
        QTest::newRow("neither") << true << false << false << QString();
    }
    void taxFirst()
    {
        QFETCH(bool, taxFirst);
        QFETCH(bool, vat);
        QFETCH(bool, gst);
        m_fixture->session().businessSettings.update([&](BusinessSettings &settings) {
            settings.taxSettings.isTaxFirstEnabled = taxFirst;
            settings.taxSettings.isVATEnabled = vat;
            settings.taxSettings.isGSTEnabled = gst;
        });
        PosV2Controller c;
        c.onInit({});
        QTEST(c.gstType(), "gstType");
        // An edited sale keeps its own treatment.
        SaleModel sale;
        sale.gstType = u"IGST"_s;
        PosV2Controller edit;
        edit.onInit(route_args::PosV2{.isEditMode = true, .sale = sale});
        QCOMPARE(edit.gstType(), u"IGST"_s);
        // The reset sets it again from the settings.
        edit.resetHandler();
        QCOMPARE(edit.gstType(), taxFirst && (vat || gst) ? c.gstType() : u"IGST"_s);
    }

    void orderFill_data()
    {
        QTest::addColumn<bool>("isEditOrder");
        QTest::addColumn<bool>("withType");
        QTest::addColumn<bool>("serviceStaff");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("orderType");
        QTest::newRow("new order, service staff signed in")
            << false << false << true << u"Me"_s << u"Dine In"_s;
        QTest::newRow("new order") << false << true << false << QString() << u"Take Away"_s;
        QTest::newRow("edited order keeps its staff")
            << true << true << true << u"Ravi"_s << u"Take Away"_s;
    }
    void orderFill()
    {
        QFETCH(bool, isEditOrder);
        QFETCH(bool, withType);
        QFETCH(bool, serviceStaff);
        m_fixture->session().user.update([&](UserModel &user) {
            user.name = u"Me"_s;
            user.isServiceStaff = serviceStaff;
        });
        m_fixture->session().userSettings.update([](UserSettingsModel &settings) {
            settings.posSettings.isCustomerDialogEnabled = true;
        });
        PosV2Controller c;
        c.decimalPoints = 2;
        c.onInit(route_args::PosV2{
            .isOrderMode = true, .isEditOrder = isEditOrder, .order = tableOrder(withType)});
        QVERIFY(c.isOrderMode());
        QCOMPARE(c.isEditOrder(), isEditOrder);
        QTEST(c.staffNameController.value(), "staff");
        QTEST(c.orderType(), "orderType");
        QCOMPARE(c.tableNamesController.value(), u"T1, T2"_s);
        // The fresh sale was filled too: its date and zero amounts, and no preset phone.
        QVERIFY(!c.saleDateController.value().isEmpty());
        QCOMPARE(c.amountReceivedController.value(), u"0.00"_s);
        QCOMPARE(c.billDiscountController.value(), u"0.00"_s);
        QVERIFY(c.contact.phoneController.value().isEmpty());
        // No window is a small screen: the order tab of the payment panel.
        QCOMPARE(c.paymentTabIndex(), 3);
        QCOMPARE(c.selectedCustomer().id, u"C3"_s);
        QCOMPARE(c.contact.customerNameController.value(), u"Meena"_s);
        QCOMPARE(c.cartLines.size(), 1);
        const sale_model::ItemLine &line = c.cartLines.get().first();
        QVERIFY(!line.id);
        QCOMPARE(line.variationId->id, u"V1"_s);
        QVERIFY(!line.variationId->salePriceInc);
        QCOMPARE(c.dependency(u"quantity", 0), u"2.0"_s);
    }

    void orderWithoutArguments()
    {
        PosV2Controller c;
        c.onInit(route_args::PosV2{.isEditOrder = true});
        // Only the order mode turns it on.
        QVERIFY(!c.isOrderMode());
        PosV2Controller order;
        order.onInit(route_args::PosV2{.isOrderMode = true});
        QVERIFY(order.isOrderMode());
        QVERIFY(order.currentOrder.table && order.currentOrder.table->isEmpty());
        QCOMPARE(order.orderType(), u"Dine In"_s);
        order.resetHandler();
        QVERIFY(order.isOrderMode());
        QCOMPARE(order.orderType(), u"Dine In"_s);
    }

    void categories_data()
    {
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("hidden left out")
            << QByteArray(R"([{"_id":"K1","name":"Hidden","isPosHidden":true},)"
                          R"({"_id":"K2","name":"Tea"},{"_id":"K3","name":"Snacks"}])")
            << QStringList{u"Tea"_s, u"Snacks"_s} << u"K2"_s;
        QTest::newRow("all hidden")
            << QByteArray(R"([{"_id":"K1","name":"Hidden","isPosHidden":true}])") << QStringList{}
            << QString();
    }
    void categories()
    {
        QFETCH(QByteArray, categories);
        QFETCH(QString, sent);
        m_fixture->server().onJson(u"GET"_s, u"category"_s, 200,
                                   R"({"success":true,"data":)" + categories + "}");
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200, products({u"P1"_s}));
        auto *inventory = Container::put(new InventryController, {.tag = {}, .permanent = true});
        QTRY_VERIFY(!inventory->categories.isEmpty());
        PosV2Controller c;
        QStringList shown;
        for (const CategoryModel &category : c.categories())
            shown.append(category.name.value_or(QString()));
        QTEST(shown, "shown");
        m_fixture->server().clearRequests();
        QCoro::waitFor(c.categoryApiHandler(0));
        QVERIFY(!c.isCategoryLoading());
        QCOMPARE(c.productList.size(), sent.isEmpty() ? 0 : 1);
        const auto requests = m_fixture->server().requests();
        QCOMPARE(requests.size(), sent.isEmpty() ? 0 : 1);
        if (!sent.isEmpty())
            QCOMPARE(requests.first().query.queryItemValue(u"category"_s), sent);
    }

    // The category picked last is shown, even when an earlier pick answers after it.
    void categoryPicksOverlap()
    {
        m_fixture->server().onJson(u"GET"_s, u"category"_s, 200,
                                   R"({"success":true,"data":[{"_id":"K1"},{"_id":"K2"}]})");
        auto *inventory = Container::put(new InventryController, {.tag = {}, .permanent = true});
        QTRY_COMPARE(inventory->categories.size(), 2);
        PosV2Controller c;
        m_fixture->server().clearRequests();
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200, products({u"P1"_s}), 300);
        auto slow = c.categoryApiHandler(0);
        QTRY_COMPARE(m_fixture->server().requests().size(), 1);
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   products({u"P2"_s, u"P3"_s}));
        auto fast = c.categoryApiHandler(1);
        QCoro::waitFor(fast);
        QCoro::waitFor(slow);
        QCOMPARE(c.selectedCategoryIndex(), 1);
        QCOMPARE(c.productList.size(), 2);
        QVERIFY(!c.isCategoryLoading());
    }

    void purchaseCostToggles()
    {
        PosV2Controller c;
        c.enablePurchaseCost();
        QVERIFY(c.showPurchaseCost());
        c.enablePurchaseCost();
        QVERIFY(!c.showPurchaseCost());
        QSignalSpy focus(&c, &PosV2Controller::focusRequested);
        c.onReady();
        QCOMPARE(focus.first().first().value<PosV2Controller::Focus>(),
                 PosV2Controller::Focus::productDropDown);
    }
};

ORVANE_TEST_MAIN(TstPosV2Startup)
#include "tst_pos_v2_startup.moc"
