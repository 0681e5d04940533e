// "/dashboard": what the day's report request asks, how its reply becomes the figures (also a
// partial or malformed one, a late one, a failed one), and what the two layouts and the greeting
// page show of them.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/api/paged_list.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/dashboard_screens.h"
#include "app/modules/dashboard/dashboard_test_support.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/modules/dashboard/widgets/dashboard_widgets.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_widget_wrapper.h"
#include "app/widgets/deferred_widget.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray fullReport = R"({"data":{
  "totalSales":{"sales":1500,"dues":"250.5"},
  "totalPurchases":{"purchases":800,"dues":120},
  "sevenDaysSalesReport":[{"date":"2025-02-27","sales":100},{"date":"2025-02-28","sales":900},
    {"date":"2025-03-01","sales":250},{"date":"2025-03-02","sales":0},
    {"date":"2025-03-03","sales":640},{"date":"2025-03-04","sales":310},
    {"date":"2025-03-05","sales":1500}],
  "sevenDaysTopData":{"topCustomers":[{"_id":"c1","name":"Rahul Nair","phone":9847012345,
      "totalAmount":900},{"_id":"c2","name":"Anu"}],
    "topProducts":[{"_id":"p1","productName":"Tea","quantity":3,"sku":"T1","totalAmount":30},
      {"_id":"p2","productName":"Rice"}]},
  "revenueFlow":{"totalCashDr":700,"totalBankDr":"300","totalCashCr":50,"totalBankCr":25,
    "currentCashBalance":1200,"currentBankBalance":5000.75,"totalPayableAmount":420,
    "totalReceivableAmount":610,"grossProfit":90,"netProfit":40,
    "expenseLines":[{"totalPayments":600,"toAccount":"e1","toAccountName":"Rent","percentage":60},
      {"totalPayments":250,"toAccount":"e2","toAccountName":"Power","percentage":25},
      {"totalPayments":150,"toAccount":"e3","toAccountName":"Tea","percentage":15}]}}})";

// A day's report with `count` top customers and as many top products, "Customer 0" first.
QByteArray topReply(int count)
{
    QByteArrayList customers;
    QByteArrayList products;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        customers << R"({"_id":"c)" + n + R"(","name":"Customer )" + n +
                         R"(","phone":9847000000,"totalAmount":)" + QByteArray::number(900 - i) +
                         '}';
        products << R"({"_id":"p)" + n + R"(","productName":"Product )" + n + R"(","sku":"S)" + n +
                        R"(","quantity":2,"totalAmount":)" + QByteArray::number(500 - i) + '}';
    }
    return R"({"data":{"totalSales":{"sales":10},"sevenDaysSalesReport":[],)"
           R"("sevenDaysTopData":{"topCustomers":[)" +
           customers.join(',') + R"(],"topProducts":[)" + products.join(',') + "]}}}";
}

QByteArray daysReply(const QList<double> &sales)
{
    QByteArrayList days;
    for (qsizetype i = 0; i < sales.size(); ++i)
        days << "{\"date\":\"2025-03-0" + QByteArray::number(i + 1) +
                    "\",\"sales\":" + QByteArray::number(sales.at(i)) + '}';
    return R"({"data":{"totalSales":{"sales":1},"sevenDaysSalesReport":[)" + days.join(',') + "]}}";
}

// The sales list the session keeps, as the dashboard finds it.
class SalesFake : public SalesListSource
{
public:
    api::PagedList<SaleModel> sales{u"sale"_s, {.fixed = {{u"type"_s, u"Sales"_s}}}};
    api::PagedList<SaleModel> &salesList() override { return sales; }
};

class AccountsFake : public PaymentAccountListSource
{
public:
    RxList<AccountModel> accounts;
    const RxList<AccountModel> &paymentAccountList() const override { return accounts; }
};

QByteArray salesPage(int count)
{
    QByteArrayList docs;
    for (int n = 1; n <= count; ++n) {
        SaleModel sale;
        sale.id = u"s%1"_s.arg(n);
        sale.invoiceNo = u"INV-%1"_s.arg(n);
        sale.status = u"final"_s;
        sale.saleType = u"Sales"_s;
        sale.finalTotal = n == 1 ? 1234.5 : n * 10;
        sale.saleDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(10, 30)));
        sale.itemLines = QList<sale_model::ItemLine>{};
        // The second sale has no customer.
        if (n != 2) {
            AccountModel customer;
            customer.id = u"c1"_s;
            customer.name = u"Rahul Nair"_s;
            sale.customer = customer;
        }
        docs << QByteArray::fromStdString(saleModelToJson(sale));
    }
    return "{\"data\":{\"docs\":[" + docs.join(',') +
           "],\"totalDocs\":" + QByteArray::number(count) +
           ",\"totalPages\":1,\"pageNo\":0,\"limit\":25}}";
}

QString textNamed(const QWidget *root, const QString &name)
{
    return shownTexts(root, name).value(0, u"<none>"_s);
}

} // namespace

class TstDashboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<SalesFake> m_sales;
    std::unique_ptr<AccountsFake> m_accounts;

    DashboardController *controller() const { return Container::find<DashboardController>(); }
    FakeServer &server() { return m_fixture->server(); }
    qsizetype reports() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"app/dashboard/report"_s).size();
    }
    bool load()
    {
        const qsizetype before = reports();
        controller()->getDashboardData();
        return QTest::qWaitFor([&] { return reports() > before && !controller()->isLoading(); });
    }
    bool loadReply(const QByteArray &reply)
    {
        server().onJson(u"GET"_s, u"app/dashboard/report"_s, 200, reply);
        return load();
    }

private Q_SLOTS:
    void initTestCase() { registerDashboardScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel main;
        main.id = u"L1"_s;
        main.name = u"Kozhikode Main"_s;
        m_fixture->session().selectedLocation = main;
        m_sales = std::make_unique<SalesFake>();
        m_accounts = std::make_unique<AccountsFake>();
        provided::provide<SalesListSource>([this] { return m_sales.get(); });
        provided::provide<PaymentAccountListSource>([this] { return m_accounts.get(); });
        server().onJson(u"GET"_s, u"sale"_s, 200, salesPage(0));
        Container::put(new DashboardController);
        controller()->setToday([] { return QDate(2025, 3, 5); });
    }
    void cleanup()
    {
        provided::provide<SalesListSource>({});
        provided::provide<PaymentAccountListSource>({});
        m_fixture.reset();
        m_sales.reset();
        m_accounts.reset();
    }

    // A trending product shows its picture (the "no image" one without a picture) at the left
    // of its name when the business shows product pictures, and none, the name at the row's
    // left, when it does not; a reload after the setting changes follows it.
    void productPictureFollowsTheSetting()
    {
        const auto showPictures = [this](bool shown) {
            m_fixture->session().businessSettings.update([shown](BusinessSettings &settings) {
                settings.inventorySettings.isProductImageEnabled = shown;
            });
        };
        TopProduct product;
        product.productName = u"Tea"_s;
        product.sku = u"T1"_s;
        TopProductRow row(Qt::darkCyan);
        row.resize(360, 60);
        const auto nameLeft = [&row] {
            const QRect name = shownTextPlace(&row, u"productName"_s);
            return name.isEmpty() ? -1 : name.x();
        };
        const auto pictures = [&row] {
            qsizetype shown = 0;
            for (const SvgPicture *picture : row.findChildren<SvgPicture *>())
                shown += picture->isVisibleTo(&row) && picture->size() == QSize(36, 36);
            return shown;
        };
        showPictures(false);
        row.set(product);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(pictures(), 0);
        QCOMPARE(nameLeft(), 4);
        showPictures(true);
        row.set(product);
        QTRY_COMPARE(nameLeft(), 4 + 36 + 10);
        QTRY_COMPARE(pictures(), 1);
        showPictures(false);
        row.set(product);
        QTRY_COMPARE(nameLeft(), 4);
        QCOMPARE(pictures(), 0);
    }

    // The day is both ends of the period; a location without an id sends an empty value. The
    // sales list is asked for its first page with it.
    void requestAsksForTheDay_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("query");
        QTest::newRow("location") << u"L1"_s << u"from=05-03-2025&to=05-03-2025&location=L1"_s;
        QTest::newRow("no id") << QString() << u"from=05-03-2025&to=05-03-2025&location="_s;
    }
    void requestAsksForTheDay()
    {
        QFETCH(QString, location);
        QFETCH(QString, query);
        LocationModel selected = m_fixture->session().selectedLocation();
        selected.id = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
        m_fixture->session().selectedLocation = selected;
        QVERIFY(loadReply(fullReport));
        QCOMPARE(m_fixture->requestsTo(u"GET"_s, u"app/dashboard/report"_s).last().rawQuery, query);
        QTRY_COMPARE(m_fixture->requestsTo(u"GET"_s, u"sale"_s).size(), 1);
    }

    // Numbers, numeric texts and texts that are no number, each figure where the screens read it.
    void replyFillsTheFigures()
    {
        QVERIFY(loadReply(fullReport));
        DashboardController *c = controller();
        QCOMPARE(c->totalSales(), 1500.0);
        QCOMPARE(c->salesDues(), 250.5);
        QCOMPARE(c->purchases(), 800.0);
        QCOMPARE(c->purchaseDues(), 120.0);
        QCOMPARE(c->bankCollected(), 300.0);
        QCOMPARE(c->bankBalance(), 5000.75);
        QCOMPARE(c->expectedReceivable(), 610.0);
        QCOMPARE(c->netProfit(), 40.0);
        QCOMPARE(c->topCustomers().size(), 2);
        QCOMPARE(c->topProducts().at(1).productName, u"Rice"_s);
        QCOMPARE(c->expenseLines().size(), 3);
        for (const DashboardExpense &line : c->expenseLines())
            QVERIFY(line.color.isValid());
        QCOMPARE(c->getSpots().size(), 7);
        QCOMPARE(c->getSpots().first(), QPointF(1, 100));
        QCOMPARE(c->getSpots().last(), QPointF(7, 1500));
        QCOMPARE(c->maxYAxisValue(), 1500.0);
        QVERIFY(!c->hasFailed());

        QTest::ignoreMessage(QtDebugMsg, "Error parsing double value: abc");
        QVERIFY(loadReply(R"({"data":{"totalSales":{"sales":1500,"dues":"abc"},
                              "sevenDaysSalesReport":[]}})"));
        QCOMPARE(c->salesDues(), 0.0);
    }

    // What a partial or malformed reply changes: the parts read before the fault are new, the
    // rest keep the last load's values.
    void partialReplyKeepsTheRest_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<double>("sales");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("customers");
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("expenses");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("no revenueFlow")
            << QByteArray(R"({"data":{"totalSales":{"sales":9},"sevenDaysSalesReport":[],
                 "sevenDaysTopData":{"topCustomers":[],"topProducts":[]}}})")
            << 9.0 << 0 << 0 << 700.0 << 3 << false;
        QTest::newRow("no seven days") << QByteArray(R"({"data":{"totalSales":{"sales":9}}})")
                                       << 9.0 << 7 << 2 << 700.0 << 3 << true;
        QTest::newRow("top data without lists")
            << QByteArray(R"({"data":{"sevenDaysSalesReport":[],"sevenDaysTopData":{},
                 "revenueFlow":{"totalCashDr":1,"expenseLines":[]}}})")
            << 0.0 << 0 << 2 << 700.0 << 3 << true;
        QTest::newRow("flow without expense lines")
            << QByteArray(R"({"data":{"sevenDaysSalesReport":[],
                 "revenueFlow":{"totalCashDr":"55"}}})")
            << 0.0 << 0 << 2 << 55.0 << 3 << true;
        QTest::newRow("customer of the wrong kind")
            << QByteArray(R"({"data":{"sevenDaysSalesReport":[],
                 "sevenDaysTopData":{"topCustomers":[{"phone":"x"}],"topProducts":[]},
                 "revenueFlow":{"totalCashDr":1,"expenseLines":[]}}})")
            << 0.0 << 0 << 2 << 700.0 << 3 << true;
    }
    void partialReplyKeepsTheRest()
    {
        QFETCH(QByteArray, reply);
        QVERIFY(loadReply(fullReport));
        QFETCH(bool, faulty);
        if (faulty)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error parsing values: "_s));
        server().onJson(u"GET"_s, u"app/dashboard/report"_s, 200, reply);
        QVERIFY(load());
        DashboardController *c = controller();
        QTEST(c->totalSales(), "sales");
        QTEST(int(c->sevenDaysReport().size()), "days");
        QTEST(int(c->topCustomers().size()), "customers");
        QTEST(c->cashCollected(), "cash");
        QTEST(int(c->expenseLines().size()), "expenses");
    }

    // The axis starts from 1000 at every load: a busy day raises it, a quiet load brings it back.
    // A day whose sales are no number counts 0; one day is one point.
    void axisFollowsEachLoad()
    {
        DashboardController *c = controller();
        QVERIFY(loadReply(daysReply({100, 999, 0, 250, 10, 20, 30})));
        QCOMPARE(c->maxYAxisValue(), 1000.0);
        QVERIFY(loadReply(daysReply({100, 4200, 0})));
        QCOMPARE(c->maxYAxisValue(), 4200.0);
        QVERIFY(loadReply(daysReply({300})));
        QCOMPARE(c->maxYAxisValue(), 1000.0);
        QCOMPARE(c->getSpots(), QList<QPointF>{QPointF(1, 300)});
        QVERIFY(loadReply(R"({"data":{"sevenDaysSalesReport":[{"date":"2025-03-01","sales":"x"},
                             {"date":"2025-03-02","sales":true}]}})"));
        QCOMPARE(c->getSpots(), (QList<QPointF>{QPointF(1, 0), QPointF(2, 0)}));
    }

    // Two loads at once: the one started last owns the figures and the busy flag, also when the
    // first one's reply comes back after it.
    void supersededReplyIsDropped()
    {
        DashboardController *c = controller();
        server().onJson(u"GET"_s, u"app/dashboard/report"_s, 200,
                        R"({"data":{"totalSales":{"sales":111},"sevenDaysSalesReport":[]}})", 400);
        c->getDashboardData();
        QTRY_COMPARE(reports(), 1);
        server().onJson(u"GET"_s, u"app/dashboard/report"_s, 200,
                        R"({"data":{"totalSales":{"sales":222},"sevenDaysSalesReport":[]}})");
        c->getDashboardData();
        QTRY_COMPARE(c->totalSales(), 222.0);
        QVERIFY(!c->isLoading());
        QTest::qWait(600);
        QCOMPARE(c->totalSales(), 222.0);
        QVERIFY(!c->isLoading());
    }

    // A failed load keeps the figures, ends the busy flag and says so until a load comes back.
    void failedLoadKeepsTheFigures()
    {
        DashboardController *c = controller();
        QVERIFY(loadReply(fullReport));
        server().onJson(u"GET"_s, u"app/dashboard/report"_s, 500, R"({"response":"down"})");
        QVERIFY(load());
        QVERIFY(c->hasFailed());
        QCOMPARE(c->totalSales(), 1500.0);
        QCOMPARE(m_fixture->toasts().count(), 1);
        QVERIFY(loadReply(fullReport));
        QVERIFY(!c->hasFailed());
    }

    // The recent sales are the first ten of the sales list's page.
    void recentSalesAreTheFirstTen_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("shown");
        QTest::newRow("25") << 25 << 10;
        QTest::newRow("none") << 0 << 0;
    }
    void recentSalesAreTheFirstTen()
    {
        QFETCH(int, held);
        QFETCH(int, shown);
        server().onJson(u"GET"_s, u"sale"_s, 200, salesPage(held));
        QVERIFY(loadReply(fullReport));
        QTRY_VERIFY(m_sales->sales.hasLoaded() && !m_sales->sales.isLoading());
        QCOMPARE(controller()->sales().size(), shown);
        if (shown)
            QCOMPARE(controller()->sales().first().id, u"s1"_s);
    }
};

// What the two layouts and the greeting show.
class TstDashboardView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<SalesFake> m_sales;
    std::unique_ptr<AccountsFake> m_accounts;
    std::unique_ptr<QWidget> m_window;

    DashboardController *controller() const { return Container::find<DashboardController>(); }

    QWidget *show(QSize size)
    {
        m_window = std::make_unique<QWidget>();
        auto *view = new DashboardView(m_window.get());
        m_window->resize(size);
        view->resize(size);
        m_window->show();
        (void)QTest::qWaitForWindowExposed(m_window.get());
        return view;
    }
    bool loaded(const QByteArray &reply)
    {
        m_fixture->server().onJson(u"GET"_s, u"app/dashboard/report"_s, 200, reply);
        controller()->getDashboardData();
        return QTest::qWaitFor([this] {
            return !m_fixture->requestsTo(u"GET"_s, u"app/dashboard/report"_s).isEmpty() &&
                   !controller()->isLoading() && m_sales->sales.hasLoaded() &&
                   !m_sales->sales.isLoading();
        });
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        SessionSeed seed;
        seed.businessName = u"Malabar Fresh Mart"_s;
        m_fixture->seed(seed);
        UserModel user = m_fixture->session().user();
        user.name = u"Asha"_s;
        m_fixture->session().user = user;
        LocationModel main;
        main.id = u"L1"_s;
        m_fixture->session().selectedLocation = main;
        m_sales = std::make_unique<SalesFake>();
        m_accounts = std::make_unique<AccountsFake>();
        provided::provide<SalesListSource>([this] { return m_sales.get(); });
        provided::provide<PaymentAccountListSource>([this] { return m_accounts.get(); });
        m_fixture->server().onJson(u"GET"_s, u"sale"_s, 200, salesPage(3));
        Container::put(new DashboardController);
        controller()->setToday([] { return QDate(2025, 3, 5); });
    }
    void cleanup()
    {
        m_window.reset();
        provided::provide<SalesListSource>({});
        provided::provide<PaymentAccountListSource>({});
        m_fixture.reset();
        m_sales.reset();
        m_accounts.reset();
    }

    // The large layout: the figure cards with the location's symbol, the seven-day chart's axes,
    // the pie's sections with a hovered one grown, the top rows and the recent sales.
    void largeLayoutShowsTheDay()
    {
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(fullReport));
        QTRY_COMPARE(textNamed(view, u"figure:Sales"_s), u"₹ 1500.00"_s);
        QCOMPARE(textNamed(view, u"figure:Sales Due"_s), u"₹ 250.50"_s);
        QCOMPARE(textNamed(view, u"figure:Total Collection in bank "_s), u"300.00"_s);
        QVERIFY(view->findChild<DashboardLargeScreenView *>());

        auto *graph = view->findChild<SalesLineGraph *>();
        QVERIFY(graph && graph->chart());
        QTRY_COMPARE(graph->chart()->yLabels(),
                     (QStringList{u"₹0"_s, u"₹250"_s, u"₹500"_s, u"₹750"_s, u"₹1000"_s, u"₹1250"_s,
                                  u"₹1500"_s}));
        QCOMPARE(graph->chart()->xLabels().last(), u"05-03"_s);
        QCOMPARE(graph->chart()->pointCount(), 7);

        auto *pie = view->findChild<PieChartDashboard *>();
        QVERIFY(pie && pie->chart());
        QCOMPARE(pie->chart()->sliceLabels(), (QStringList{u"60.00%"_s, u"25.00%"_s, u"15.00%"_s}));
        QCOMPARE(pie->legend().first(), u"Rent (600.00)"_s);
        pie->chart()->hover(1);
        QCOMPARE(pie->chart()->enlarged(), 1);
        pie->chart()->hover(-1);
        QCOMPARE(pie->chart()->enlarged(), -1);

        QCOMPARE(shownTexts(view, u"customerAmount"_s), (QStringList{u"900.00"_s, u"N/A"_s}));
        // The rows paint their texts: a screen reader hears them as the row's name.
        const QList<TopCustomerRow *> customers = view->findChildren<TopCustomerRow *>();
        QCOMPARE(customers.size(), 2);
        QCOMPARE(customers.first()->accessibleName(), u"Rahul Nair, 9847012345, 900.00"_s);
        QCOMPARE(shownTexts(view, u"productSku"_s), (QStringList{u"SKU: T1"_s, u"SKU: "_s}));
        QTRY_COMPARE(shownTexts(view, u"recentAmount"_s).value(0), u"₹1234.50/-"_s);
        QCOMPARE(shownTexts(view, u"recentName"_s).value(1), QString());
    }

    // A reload into the shown page: the kept rows and legend lines show exactly the new load's
    // entries, the surplus go, and the cards and the pie take the new day's figures.
    void reloadKeepsOnlyTheNewRows_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QStringList>("skus");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QStringList>("slices");
        QTest::newRow("fewer") << QByteArray(R"({"data":{"totalSales":{"sales":75},
            "sevenDaysSalesReport":[],
            "revenueFlow":{"expenseLines":[{"totalPayments":90,"toAccountName":"Tea",
              "percentage":100}]},
            "sevenDaysTopData":{"topCustomers":[{"_id":"c9","name":"Meena","totalAmount":5}],
            "topProducts":[{"_id":"p9","productName":"Salt","sku":"S9"}]}}})")
                               << QStringList{u"Meena"_s} << QStringList{QString()}
                               << QStringList{u"SKU: S9"_s} << u"₹ 75.00"_s
                               << QStringList{u"Tea (90.00)"_s} << QStringList{u"100.00%"_s};
        QTest::newRow("none") << QByteArray(R"({"data":{"totalSales":{"sales":0},
            "sevenDaysSalesReport":[],"revenueFlow":{"expenseLines":[]},
            "sevenDaysTopData":{"topCustomers":[],"topProducts":[]}}})")
                              << QStringList{} << QStringList{} << QStringList{} << u"₹ 0.00"_s
                              << QStringList{} << QStringList{};
        QTest::newRow("more") << QByteArray(R"({"data":{"totalSales":{"sales":1500},
            "sevenDaysSalesReport":[],
            "revenueFlow":{"expenseLines":[
              {"totalPayments":400,"toAccountName":"Rent","percentage":40},
              {"totalPayments":300,"toAccountName":"Wages","percentage":30},
              {"totalPayments":200,"toAccountName":"Power","percentage":20},
              {"totalPayments":100,"toAccountName":"Tea","percentage":10}]},
            "sevenDaysTopData":{"topCustomers":[{"_id":"c1","name":"Anu","phone":9000000001},
              {"_id":"c2","name":"Rahul Nair"},{"_id":"c3","name":"Devi","phone":9000000003}],
            "topProducts":[{"_id":"p1","productName":"Rice","sku":"R1"},
              {"_id":"p2","productName":"Tea","sku":"T1"},
              {"_id":"p3","productName":"Dal","sku":"D1"}]}}})")
                              << QStringList{u"Anu"_s, u"Rahul Nair"_s, u"Devi"_s}
                              << QStringList{u"9000000001"_s, QString(), u"9000000003"_s}
                              << QStringList{u"SKU: R1"_s, u"SKU: T1"_s, u"SKU: D1"_s}
                              << u"₹ 1500.00"_s
                              << QStringList{u"Rent (400.00)"_s, u"Wages (300.00)"_s,
                                             u"Power (200.00)"_s, u"Tea (100.00)"_s}
                              << QStringList{u"40.00%"_s, u"30.00%"_s, u"20.00%"_s, u"10.00%"_s};
    }
    // The large layout is made inside the page that shows it. Under the application's style
    // sheet a widget moved after it was polished (as a layout made without a parent is, by what
    // it measures while it is made) is unpolished and polished again: the page's first frame
    // paid for two hundred widgets twice, the figure cards among them.
    void largeLayoutIsPolishedOnce()
    {
        SessionFixture::useTheme(1, false);
        struct Repolished : QObject
        {
            QSet<QObject *> widgets;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::StyleChange && watched->isWidgetType() &&
                    static_cast<QWidget *>(watched)->testAttribute(Qt::WA_WState_Polished))
                    widgets.insert(watched);
                return false;
            }
        } repolished;
        qApp->installEventFilter(&repolished);
        const auto stopWatching = qScopeGuard([&] { qApp->removeEventFilter(&repolished); });
        QWidget *view = show({1366, 768});
        const QList<DeferredWidget *> places = view->findChildren<DeferredWidget *>();
        QVERIFY(!places.isEmpty());
        QTRY_VERIFY(std::all_of(places.cbegin(), places.cend(), [](const DeferredWidget *place) {
            return place->content() && place->content()->isVisible();
        }));
        const QList<DashBoardCardV2 *> cards = view->findChildren<DashBoardCardV2 *>();
        QCOMPARE(cards.size(), 4);
        for (DashBoardCardV2 *card : cards) {
            QVERIFY(!repolished.widgets.contains(card));
            for (QWidget *part : card->findChildren<QWidget *>())
                QVERIFY2(!repolished.widgets.contains(part), part->metaObject()->className());
        }
    }

    // The seven days and the recent sales stand in panels as high as the window's height divided
    // by 2.2 (320 at the least). The layout had measured its own default size while it was
    // made, without a parent: 320 at any window.
    void lowerPanelsFollowTheWindowHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("panel");
        QTest::newRow("768") << 768 << 349;
        QTest::newRow("1000") << 1000 << 454;
        QTest::newRow("600, the least") << 600 << 320;
    }
    void lowerPanelsFollowTheWindowHeight()
    {
        QFETCH(int, height);
        QFETCH(int, panel);
        QWidget *view = show({1366, height});
        QVERIFY(view->findChild<DashboardLargeScreenView *>());
        QStringList titles;
        for (const DashboardWidgetWrapper *wrapper :
             view->findChildren<DashboardWidgetWrapper *>()) {
            if (wrapper->title() == u"Sales (Last 7 days)"_s ||
                wrapper->title() == u"Recent Sales"_s) {
                titles.append(wrapper->title());
                QCOMPARE(wrapper->height(), panel);
            }
        }
        titles.sort();
        QCOMPARE(titles, QStringList({u"Recent Sales"_s, u"Sales (Last 7 days)"_s}));
    }

    // The revenue flow stands at the top of its band, on one line with the revenue management
    // panel and one band's spacing under the figure cards: the column beside it (the management
    // panel and the shortcuts) is taller, and the flow had floated in the middle of the band,
    // with a strip of page under the cards.
    void revenuePanelsStartTheirBandTogether()
    {
        QWidget *view = show({1366, 768});
        auto *large = view->findChild<DashboardLargeScreenView *>();
        QVERIFY(large);
        QTRY_VERIFY(large->widget() && large->widget()->isVisible());
        QWidget *content = large->widget();
        const auto panel = [content](const QString &title) -> QWidget * {
            for (DashboardWidgetWrapper *wrapper :
                 content->findChildren<DashboardWidgetWrapper *>())
                if (wrapper->title() == title)
                    return wrapper;
            return nullptr;
        };
        QWidget *flow = panel(u"Revenue Flow"_s);
        QWidget *management = panel(u"Revenue Management"_s);
        QVERIFY(flow && management);
        const QList<DashBoardCardV2 *> cards = content->findChildren<DashBoardCardV2 *>();
        QVERIFY(!cards.isEmpty());
        const int top = flow->mapTo(content, QPoint()).y();
        QCOMPARE(top, management->mapTo(content, QPoint()).y());
        QCOMPARE(top, cards.first()->mapTo(content, QPoint(0, cards.first()->height())).y() + 20);
    }

    // The seven-day chart is its window's height divided by 3 (by 2 in the small layout), and the
    // small layout's recent sales list a third of it (200 at the least): both had read a window
    // of their own, made without a parent, and stood at one height at any window.
    void windowHeightsOfTheChartAndTheRecentList_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("recentList");
        QTest::newRow("large, 768") << QSize(1366, 768) << 256 << -1;
        QTest::newRow("large, 1000") << QSize(1366, 1000) << 333 << -1;
        QTest::newRow("small, 900") << QSize(700, 900) << 450 << 300;
        QTest::newRow("small, 540") << QSize(700, 540) << 270 << 200;
    }
    void windowHeightsOfTheChartAndTheRecentList()
    {
        QFETCH(QSize, window);
        QFETCH(int, chart);
        QFETCH(int, recentList);
        QWidget *view = show(window);
        QVERIFY(loaded(fullReport));
        SalesLineGraph *graph = nullptr;
        QTRY_VERIFY((graph = view->findChild<SalesLineGraph *>()));
        QCOMPARE(graph->minimumHeight(), chart);
        if (recentList > 0) {
            auto *section = view->findChild<QWidget *>(u"recentSection"_s);
            QVERIFY(section);
            auto *list = section->findChild<QAbstractScrollArea *>();
            QVERIFY(list);
            QCOMPARE(list->maximumHeight(), recentList);
            QCOMPARE(list->minimumHeight(), recentList);
        }
    }

    void reloadKeepsOnlyTheNewRows()
    {
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(fullReport));
        QTRY_COMPARE(shownTexts(view, u"customerName"_s), (QStringList{u"Rahul Nair"_s, u"Anu"_s}));
        QFETCH(QByteArray, second);
        QVERIFY(loaded(second));
        QFETCH(QStringList, names);
        QTRY_COMPARE(shownTexts(view, u"customerName"_s), names);
        QTEST(shownTexts(view, u"customerPhone"_s), "phones");
        QTEST(shownTexts(view, u"productSku"_s), "skus");
        QTEST(textNamed(view, u"figure:Sales"_s), "sales");
        auto *pie = view->findChild<PieChartDashboard *>();
        QVERIFY(pie && pie->chart());
        QTEST(pie->legend(), "legend");
        QTEST(pie->chart()->sliceLabels(), "slices");
        QStringList initials;
        for (const auto *row : view->findChildren<TopCustomerRow *>())
            initials << row->initials();
        QStringList expected;
        for (const QString &name : names)
            expected << AvatharHelper::initials(name);
        QCOMPARE(initials, expected);
    }

    // A top list's panel is of a fixed height: of twenty entries only the rows that fit in it
    // whole are made, each at its own height, the first entries in their order (the panel's
    // layout pressed every row of a long list into a stripe). A load of fewer takes rows away;
    // twenty again fill the panel as before.
    void topListsShowTheRowsTheirPanelHolds()
    {
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(topReply(20)));
        QTRY_COMPARE(shownTexts(view, u"customerName"_s).value(0), u"Customer 0"_s);
        auto *large = view->findChild<DashboardLargeScreenView *>();
        QVERIFY(large);
        const auto wholeInThePanel = [](const QList<QWidget *> &rows) {
            QWidget *panel = rows.first()->parentWidget();
            while (panel && !qobject_cast<DashboardWidgetWrapper *>(panel))
                panel = panel->parentWidget();
            QWidget *last = rows.last();
            return panel && last->mapTo(panel, QPoint(0, last->height())).y() <= panel->height();
        };
        const auto rowsOf = [large]<typename Row>() {
            const QList<Row *> rows = large->findChildren<Row *>();
            return QList<QWidget *>(rows.begin(), rows.end());
        };
        const QList<QWidget *> customers = rowsOf.operator()<TopCustomerRow>();
        const QList<QWidget *> products = rowsOf.operator()<TopProductRow>();
        QVERIFY(customers.size() > 2 && customers.size() < 20);
        QVERIFY(products.size() > 2 && products.size() < 20);
        QTRY_COMPARE(customers.last()->height(), customers.last()->sizeHint().height());
        for (const QList<QWidget *> &rows : {customers, products}) {
            QVERIFY(wholeInThePanel(rows));
            for (QWidget *row : rows)
                QCOMPARE(row->height(), row->sizeHint().height());
        }
        QStringList names;
        for (qsizetype i = 0; i < customers.size(); ++i)
            names << u"Customer %1"_s.arg(i);
        QCOMPARE(shownTexts(view, u"customerName"_s), names);
        QCOMPARE(shownTexts(view, u"productName"_s).value(products.size() - 1),
                 u"Product %1"_s.arg(products.size() - 1));

        QVERIFY(loaded(topReply(3)));
        QTRY_COMPARE(shownTexts(view, u"customerName"_s),
                     (QStringList{u"Customer 0"_s, u"Customer 1"_s, u"Customer 2"_s}));
        QCOMPARE(large->findChildren<TopProductRow *>().size(), 3);

        QVERIFY(loaded(topReply(20)));
        QTRY_COMPARE(shownTexts(view, u"customerName"_s), names);
        QCOMPARE(large->findChildren<TopProductRow *>().size(), products.size());
    }

    // The top lists, the expenses panel, the seven days' chart and the recent sales paint the
    // card's colour under what they hold (a
    // frame that changes only them leaves the card and the page above it unpainted): alone, each
    // is the same picture as where it stands in its card, in both looks.
    void panelContentsStandOnTheirCard_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void panelContentsStandOnTheirCard()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        QWidget *view = show({1366, 900});
        QVERIFY(loaded(fullReport));
        QTRY_VERIFY(view->findChild<TopCustomerRow *>() && view->findChild<TopProductRow *>() &&
                    view->findChild<PieChartDashboard *>());
        QTRY_VERIFY(view->findChild<SalesLineGraph *>() &&
                    view->findChild<QWidget *>(u"recentSales"_s));
        auto *large = view->findChild<DashboardLargeScreenView *>();
        QVERIFY(large);
        for (QWidget *content : {view->findChild<TopCustomerRow *>()->parentWidget(),
                                 view->findChild<TopProductRow *>()->parentWidget(),
                                 static_cast<QWidget *>(view->findChild<PieChartDashboard *>()),
                                 view->findChild<SalesLineGraph *>()->parentWidget(),
                                 view->findChild<QWidget *>(u"recentSales"_s)}) {
            // Scrolled into view; the charts have drawn their slices and line grown in.
            large->ensureWidgetVisible(content, 0, 0);
            QTest::qWait(400);
            const QImage window = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect shown = content->visibleRegion().boundingRect();
            QVERIFY(!shown.isEmpty());
            const QImage alone =
                content->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
            const QRect place(content->mapTo(m_window.get(), shown.topLeft()), shown.size());
            QVERIFY2(alone == window.copy(place), content->metaObject()->className());
            // Its colour is the card's, as the card paints it in its padding beside it.
            const QPoint corner = place.bottomLeft() + QPoint(1, -1);
            QCOMPARE(QColor(window.pixel(corner)), QColor(window.pixel(corner - QPoint(5, 0))));
        }
    }

    // The axis's labels follow the day's highest sales and the location's currency.
    void chartAxisLabels_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("under 1000") << daysReply({100, 200, 300}) << u"₹"_s
                                    << QStringList{u"₹0"_s,   u"₹167"_s, u"₹333"_s, u"₹500"_s,
                                                   u"₹667"_s, u"₹833"_s, u"₹1000"_s};
        QTest::newRow("4200") << daysReply({100, 4200}) << u"₹"_s
                              << QStringList{u"₹0"_s,    u"₹700"_s,  u"₹1400"_s, u"₹2100"_s,
                                             u"₹2800"_s, u"₹3500"_s, u"₹4200"_s};
        QTest::newRow("dollar") << daysReply({100}) << u"$"_s
                                << QStringList{u"$0"_s,   u"$167"_s, u"$333"_s, u"$500"_s,
                                               u"$667"_s, u"$833"_s, u"$1000"_s};
    }
    void chartAxisLabels()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, symbol);
        LocationModel location = m_fixture->session().selectedLocation();
        CurrencyModel currency;
        currency.symbol = symbol;
        location.currency = currency;
        m_fixture->session().selectedLocation = location;
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(reply));
        auto *graph = view->findChild<SalesLineGraph *>();
        QVERIFY(graph && graph->chart());
        QFETCH(QStringList, labels);
        QTRY_COMPARE(graph->chart()->yLabels(), labels);
    }

    // A load that comes back while the chart still moves to the last one redraws it with the new
    // days and scale; the pie takes the new lines.
    void reloadRedrawsTheCharts()
    {
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(fullReport));
        auto *graph = view->findChild<SalesLineGraph *>();
        QVERIFY(graph && graph->chart());
        QTRY_COMPARE(graph->chart()->pointCount(), 7);
        QVERIFY(loaded(daysReply({100, 4200})));
        QTRY_COMPARE(graph->chart()->pointCount(), 2);
        QCOMPARE(graph->chart()->yLabels().last(), u"₹4200"_s);
        QCOMPARE(graph->chart()->xLabels(), (QStringList{u"01-03"_s, u"02-03"_s}));
        QVERIFY(loaded(fullReport));
        QTest::qWait(300);
        QTRY_COMPARE(graph->chart()->pointCount(), 7);
        QCOMPARE(graph->chart()->yLabels().last(), u"₹1500"_s);
    }

    // The upright grid stands every half day across the days shown; a single day, drawn in the
    // middle of a one-day range, has its lines half a day either side.
    void chartGridEveryHalfDay_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<double>>("lines");
        QTest::newRow("seven days")
            << fullReport << QList<double>{1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7};
        QTest::newRow("one day") << daysReply({800}) << QList<double>{0.5, 1, 1.5};
    }
    void chartGridEveryHalfDay()
    {
        QFETCH(QByteArray, reply);
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(reply));
        auto *graph = view->findChild<SalesLineGraph *>();
        QVERIFY(graph && graph->chart());
        QFETCH(QList<double>, lines);
        QTRY_COMPARE(graph->chart()->verticalGridLines(), lines);
    }

    // The pointer over a day shows that day's sales in the chart's tooltip, the nearest day's
    // between two; off the chart the tooltip goes.
    void chartTipShowsTheDay_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("tip");
        QTest::newRow("first day") << 0 << 0 << u"₹100.00"_s;
        QTest::newRow("a day between") << 4 << 0 << u"₹640.00"_s;
        QTest::newRow("just past the last") << 6 << -6 << u"₹1500.00"_s;
    }
    void chartTipShowsTheDay()
    {
        QFETCH(int, day);
        QFETCH(int, offset);
        QFETCH(QString, tip);
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(fullReport));
        auto *graph = view->findChild<SalesLineGraph *>();
        QVERIFY(graph && graph->chart());
        QTRY_COMPARE(graph->chart()->pointCount(), 7);
        // The line has finished moving to its points.
        QTest::qWait(250);
        auto *chart = qobject_cast<QAbstractScrollArea *>(graph->chart()->widget());
        QVERIFY(chart);
        // The pointer moving with no button held, as the window system reports it.
        const auto moveTo = [viewport = chart->viewport()](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        };
        moveTo(graph->chart()->pointPosition(day) + QPoint(offset, -3));
        QTRY_COMPARE(graph->chart()->shownTip(), tip);
        moveTo(QPoint(1, 1));
        QTRY_COMPARE(graph->chart()->shownTip(), QString());
    }

    // Without days and without expenses the panels say so.
    void emptyReportSaysSo()
    {
        QWidget *view = show({1366, 768});
        QVERIFY(loaded(R"({"data":{"sevenDaysSalesReport":[],
                         "revenueFlow":{"expenseLines":[]}}})"));
        QStringList all;
        for (const CustomText *t : view->findChildren<CustomText *>())
            if (t->isVisibleTo(view))
                all << t->text();
        QVERIFY(all.contains(u"No sales data available"_s));
        QVERIFY(all.contains(u"No Expense Data Found"_s));
    }

    // A failed load puts its message at the top of the page, over the figures, which stay as
    // they were; the next load that comes back takes it away. On both layouts.
    void failedLoadSaysSoOverTheFigures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("large") << QSize(1366, 768) << u"figure:Sales"_s << u"₹ 1500.00"_s;
        QTest::newRow("small") << QSize(700, 900) << u"headerSales"_s << u"₹1500.00"_s;
    }
    void failedLoadSaysSoOverTheFigures()
    {
        QFETCH(QSize, size);
        QFETCH(QString, figure);
        QFETCH(QString, shown);
        QWidget *view = show(size);
        QVERIFY(loaded(fullReport));
        const auto bar = [view] { return view->findChild<QWidget *>(u"dashboardFailure"_s); };
        QVERIFY(!bar() || !bar()->isVisible());
        // The message comes in the page, never as a window of its own, not even for a moment.
        struct WindowsShown : QObject
        {
            QWidget *page = nullptr;
            QStringList others;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show && watched->isWidgetType() &&
                    static_cast<QWidget *>(watched)->isWindow() && watched != page)
                    others << watched->objectName();
                return false;
            }
        } windows;
        windows.page = m_window.get();
        qApp->installEventFilter(&windows);
        const auto stopWatching = qScopeGuard([&] { qApp->removeEventFilter(&windows); });
        m_fixture->server().onJson(u"GET"_s, u"app/dashboard/report"_s, 500,
                                   R"({"response":"down"})");
        controller()->getDashboardData();
        QTRY_VERIFY(controller()->hasFailed() && !controller()->isLoading());
        QTRY_VERIFY(bar() && bar()->isVisible());
        QCOMPARE(bar()->window(), m_window.get());
        QVERIFY2(!windows.others.contains(u"dashboardFailure"_s),
                 qPrintable(windows.others.join(u", ")));
        const QString missing =
            look_test::missingFrom(view, {u"Today's figures could not be loaded"_s, u"Retry"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QTRY_COMPARE(textNamed(view, figure), shown);
        QTRY_VERIFY(bar()->mapTo(view, QPoint()).y() < shownTextPlace(view, figure).y());
        QVERIFY(loaded(fullReport));
        QTRY_VERIFY(!bar()->isVisible());
    }

    // The small layout's balances are the payment accounts', whatever the report says.
    void smallLayoutSumsThePaymentAccounts()
    {
        AccountModel cash;
        cash.type = u"Cash-in-hand"_s;
        cash.balance = 500;
        AccountModel noBalance;
        noBalance.type = u"Cash-in-hand"_s;
        AccountModel bank;
        bank.type = u"Bank Accounts"_s;
        bank.balance = 2500.75;
        m_accounts->accounts.assign({cash, noBalance, bank});
        QWidget *view = show({700, 900});
        QVERIFY(loaded(fullReport));
        QVERIFY(view->findChild<DashboardMobileView *>());
        QCOMPARE(textNamed(view, u"line:Total Cash Balance (as on) "_s), u"500.00"_s);
        QCOMPARE(textNamed(view, u"line:Total Bank Balance (as on)"_s), u"2500.75"_s);
        QTRY_COMPARE(textNamed(view, u"headerSales"_s), u"₹1500.00"_s);
        QCOMPARE(textNamed(view, u"banner:Sales Due"_s), u"250.50"_s);
    }

    // The layout follows the width the view is given.
    void widthPicksTheLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("small");
        QTest::newRow("767") << 767 << true;
        QTest::newRow("768") << 768 << false;
    }
    void widthPicksTheLayout()
    {
        QFETCH(int, width);
        QFETCH(bool, small);
        QWidget *view = show({width, 800});
        QTRY_VERIFY(view->findChild<DashboardMobileView *>() ||
                    view->findChild<DashboardLargeScreenView *>());
        QCOMPARE(view->findChild<DashboardMobileView *>() != nullptr, small);
    }

    // A user without the right is greeted and keeps the ten shortcuts; nothing is loaded.
    void withoutTheRightGreets()
    {
        m_fixture->signInAs({u"View All Sales"_s});
        QWidget *view = show({1366, 768});
        QCOMPARE(textNamed(view, u"hello"_s), u"Hello "_s);
        QCOMPARE(textNamed(view, u"helloName"_s), u"Asha!"_s);
        QCOMPARE(textNamed(view, u"welcome"_s), u"Welcome Back To Malabar Fresh Mart"_s);
        QCOMPARE(textNamed(view, u"gateway"_s), u"Your Gateway to Essential Operations"_s);
        QCOMPARE(view->findChildren<QWidget *>(QRegularExpression(u"^quick:"_s)).size(), 10);
        QVERIFY(!view->findChild<DashboardLargeScreenView *>());
        // The greeting's card holds the page to its width, and a narrow window keeps the same
        // greeting rather than making a layout the user may not see.
        QVERIFY(view->minimumSizeHint().width() >= 440);
        QWidget *hello = view->findChild<QWidget *>(u"hello"_s);
        view->resize(700, 800);
        QCoreApplication::processEvents();
        QVERIFY(!view->findChild<DashboardMobileView *>());
        QCOMPARE(view->findChild<QWidget *>(u"hello"_s), hello);
    }

    // The banner moves on by its own timer and starts again from the first page.
    void bannerAdvances()
    {
        QTimer timer;
        BusinessStaticsBanner banner(controller(), &timer);
        QCOMPARE(timer.interval(), BusinessStaticsBanner::advanceMs);
        QVERIFY(timer.isActive());
        QCOMPARE(banner.currentPage(), 0);
        timer.setInterval(1);
        QTRY_COMPARE(banner.currentPage(), 1);
        QTRY_COMPARE(banner.currentPage(), 0);
    }

    // A drag across the band turns the page round the loop both ways and slides; a short one
    // does not turn it.
    void bannerSwipes_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("page");
        QTest::newRow("left to the next") << 0 << -120 << 1;
        QTest::newRow("left past the last") << 1 << -120 << 0;
        QTest::newRow("right before the first") << 0 << 120 << 1;
        QTest::newRow("right back") << 1 << 120 << 0;
        QTest::newRow("too short") << 0 << -10 << 0;
    }
    void bannerSwipes()
    {
        QTimer timer;
        QWidget window;
        auto *banner = new BusinessStaticsBanner(controller(), &timer, &window);
        banner->resize(600, 180);
        window.resize(600, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QFETCH(int, start);
        banner->showPage(start);
        QTRY_VERIFY(!banner->isSliding());
        const QPoint from(300, 60);
        QFETCH(int, dx);
        QTest::mousePress(banner, Qt::LeftButton, {}, from);
        QTest::mouseRelease(banner, Qt::LeftButton, {}, from + QPoint(dx, 0));
        QTEST(banner->currentPage(), "page");
        QCOMPARE(banner->isSliding(), banner->currentPage() != start);
        QTRY_VERIFY(!banner->isSliding());
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget *view = show(size);
        QVERIFY(loaded(fullReport));
        QTest::qWait(300);
        look_test::saveScreenshot(m_window.get(),
                                  u"dashboard_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        QVERIFY(view);
    }
};

ORVANE_TEST_MAIN(TstDashboard)
ORVANE_TEST_MAIN(TstDashboardView)
#include "tst_dashboard.moc"
