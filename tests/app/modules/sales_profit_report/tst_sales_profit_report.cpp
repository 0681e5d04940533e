// The sales profit report's (V2) controller over the fake server: what the opening load and the
// filters ask (ids of the query's own signs kept one value), the bills 20 a page with the last
// page kept, no paging during a load, Reset keeping the period, the page and the statement, and a
// failed or misshapen reply keeping the statement shown.
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/utils/date_periods.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace sales_profit_test {

// `bills` bills of one line each, numbered from SP-1.
QByteArray statement(int bills)
{
    QJsonArray billWise;
    for (int i = 1; i <= bills; ++i)
        billWise.append(QJsonObject{{u"_id"_s, u"B%1"_s.arg(i)},
                                    {u"voucherNo"_s, u"SP-%1"_s.arg(i)},
                                    {u"date"_s, u"2026-11-20T10:00:00.000"_s},
                                    {u"taxableValue"_s, 100},
                                    {u"taxValue"_s, 18},
                                    {u"discount"_s, 0},
                                    {u"finalTotal"_s, 118},
                                    {u"itemWise"_s, QJsonArray{}}});
    const QJsonObject data{{u"totalSales"_s, 118.0 * bills}, {u"billWise"_s, billWise}};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

UserModel userOf(const QString &id)
{
    UserModel user;
    user.id = id;
    user.name = u"Staff "_s + id;
    return user;
}

} // namespace sales_profit_test

using namespace sales_profit_test;

class TstSalesProfitReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    QList<FakeServer::Request> loads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"reports/v2/sales-profit-loss"_s);
    }
    static bool settled(SalesProfitReportController &c)
    {
        return QTest::qWaitFor([&] { return !c.report.isLoading(); });
    }
    void reply(const QByteArray &body, int status = 200)
    {
        m_fixture->server().onJson(u"GET"_s, u"reports/v2/sales-profit-loss"_s, status, body);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        reply(statement(45));
    }
    void cleanup() { m_fixture.reset(); }

    // The opening load asks for today; a staff member goes after the type, the user who added
    // the bills last, a customer and the categories in their places, each one value.
    void asks_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("query");
        const QString today = DatePeriod::text(QDate::currentDate());
        const QString head = u"from=%1&to=%1&item=null&customer="_s.arg(today);
        QTest::newRow("opening") << QString() << QString() << QString() << QStringList()
                                 << head +
                                        u"&type=Sales&categories=&location=L1&paymentAccounts="_s;
        QTest::newRow("staff")
            << QString() << u"U1"_s << QString() << QStringList()
            << head + u"&type=Sales&staff=U1&categories=&location=L1&paymentAccounts="_s;
        QTest::newRow("added by") << QString() << QString() << u"U2"_s << QStringList()
                                  << head + u"&type=Sales&categories=&location=L1&paymentAccounts="
                                            "&addedBy=U2"_s;
        QTest::newRow("signs") << u"A&B=1"_s << u"U&1"_s << u"U=2"_s
                               << QStringList{u"C&1"_s, u"C2"_s}
                               << head + u"A%26B%3D1&type=Sales&staff=U%261&categories=C%261%2CC2"
                                         "&location=L1&paymentAccounts=&addedBy=U%3D2"_s;
    }
    void asks()
    {
        QFETCH(QString, customer);
        QFETCH(QString, staff);
        QFETCH(QString, addedBy);
        QFETCH(QStringList, categories);
        QFETCH(QString, query);
        SalesProfitReportController c;
        if (!customer.isEmpty()) {
            AccountModel party;
            party.id = customer;
            c.selectedCustomer.setValue(party);
        }
        if (!staff.isEmpty())
            c.selectedStaff.setValue(userOf(staff));
        if (!addedBy.isEmpty())
            c.selectedAddedBy.setValue(userOf(addedBy));
        for (const QString &id : categories)
            c.toggleCategory(id, u"Category "_s + id);
        c.loadOnce();
        QVERIFY(settled(c));
        QCOMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, query);
    }

    // 45 bills: pages of 20, 20 and 5; "Next Page" stays on the last, "Prev Page" on the first;
    // no page moves while a load runs, and a reload keeps the page.
    void pages()
    {
        SalesProfitReportController c;
        QCOMPARE(c.salesPaginated().size(), 0);
        c.loadOnce();
        QVERIFY(settled(c));
        QList<qsizetype> sizes;
        QStringList firsts;
        for (int step = 0; step < 4; ++step) {
            sizes.append(c.salesPaginated().size());
            firsts.append(c.salesPaginated().first().voucherNo.value_or(QString()));
            c.nextPageHandler();
        }
        QCOMPARE(sizes, (QList<qsizetype>{20, 20, 5, 5}));
        QCOMPARE(firsts, (QStringList{u"SP-1"_s, u"SP-21"_s, u"SP-41"_s, u"SP-41"_s}));
        QCOMPARE(c.pageIndex(), 2);
        c.getReports();
        QVERIFY(c.report.isLoading());
        c.prevPageHandler();
        QCOMPARE(c.pageIndex(), 2);
        QVERIFY(settled(c));
        QCOMPARE(c.pageIndex(), 2);
        for (int step = 0; step < 4; ++step)
            c.prevPageHandler();
        QCOMPARE(c.pageIndex(), 0);
    }

    // Reset clears the customer, staff, added-by and categories, keeps the period, the page and
    // the statement, and asks nothing.
    void resetKeepsTheReport()
    {
        SalesProfitReportController c;
        c.period = DatePeriod::Range{QDate(2026, 11, 1), QDate(2026, 11, 30)};
        c.selectedStaff.setValue(userOf(u"U1"_s));
        c.selectedAddedBy.setValue(userOf(u"U2"_s));
        c.toggleCategory(u"C1"_s, u"Spices"_s);
        c.loadOnce();
        QVERIFY(settled(c));
        c.nextPageHandler();
        c.resetHandler();
        QVERIFY(!c.selectedStaff());
        QVERIFY(!c.selectedAddedBy());
        QVERIFY(c.selectedCategories.get().isEmpty());
        QCOMPARE(c.fromDate(), u"01-11-2026"_s);
        QCOMPARE(c.pageIndex(), 1);
        QCOMPARE(c.report().billWise.size(), 45);
        QCOMPARE(loads().size(), 1);
    }

    // Ticking a category twice takes it off again.
    void categories()
    {
        SalesProfitReportController c;
        c.toggleCategory(u"C1"_s, u"Spices"_s);
        c.toggleCategory(u"C2"_s, u"Rice"_s);
        QCOMPARE(c.categoryIds(), u"C1,C2"_s);
        c.toggleCategory(u"C1"_s, u"Spices"_s);
        QCOMPARE(c.categoryIds(), u"C2"_s);
        QCOMPARE(c.selectedCategories.get().first().key, u"Rice"_s);
    }

    // A failed load, or a reply that is not a statement, keeps the statement shown.
    void failuresKeepTheStatement_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 500 << QByteArray(R"({"success":false,"message":"No"})");
        QTest::newRow("a list") << 200 << QByteArray(R"({"success":true,"data":[1,2]})");
    }
    void failuresKeepTheStatement()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        SalesProfitReportController c;
        c.loadOnce();
        QVERIFY(settled(c));
        reply(body, status);
        c.getReports();
        QVERIFY(settled(c));
        QCOMPARE(loads().size(), 2);
        QVERIFY(c.report.error());
        QCOMPARE(c.report().billWise.size(), 45);
        QCOMPARE(c.report().totalSales.value_or(0), 118.0 * 45);
    }
};

ORVANE_TEST_MAIN(TstSalesProfitReport)
#include "tst_sales_profit_report.moc"
