#include "app/core/app_config.h"
#include "app/data/api/paged.h"
#include "app/data/models/currency_model.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using CurrencyPage = api::Page<CurrencyModel>;

namespace {

CurrencyModel pagedCurrency(const QString &id, const QString &shortName)
{
    CurrencyModel currency;
    currency.id = id;
    currency.shortName = shortName;
    return currency;
}

} // namespace

// One page of a server-paged list, read from {"data": {"docs": [...], counters}}.
class TstApiPaged : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;

    api::Result<CurrencyPage> answer(const QByteArray &reply, api::Query query = {})
    {
        m_server->onJson(u"GET"_s, u"currency/page"_s, 200, reply);
        return QCoro::waitFor(api::page<CurrencyModel>(u"currency/page"_s, std::move(query)));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        AppConfig::setCurrent(config);
    }

    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void readsRecordsInOrderAndCounters()
    {
        api::Query query;
        query.append({u"pageNo"_s, u"2"_s});
        query.append({u"limit"_s, u"2"_s});
        const api::Result<CurrencyPage> page =
            answer(R"({"success":true,"data":{"docs":[{"_id":"c5","shortName":"INR"},)"
                   R"({"_id":"c6","shortName":"AED"}],"totalDocs":6,"totalPages":3,)"
                   R"("pageNo":2,"limit":2,"from":5,"to":6}})",
                   query);
        QVERIFY2(page.ok(), page.ok() ? "" : qPrintable(page.error().detail));
        CurrencyPage expected;
        expected.records = {pagedCurrency(u"c5"_s, u"INR"_s), pagedCurrency(u"c6"_s, u"AED"_s)};
        expected.totalDocs = 6;
        expected.totalPages = 3;
        expected.pageNo = 2;
        expected.limit = 2;
        expected.from = 5;
        expected.to = 6;
        QCOMPARE(*page, expected);
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"currency/page"_s)->rawQuery,
                 u"pageNo=2&limit=2"_s);
    }

    // A page with no records is a page, not a failure; counts the server leaves out read as 0.
    void absentDocsGiveAnEmptyPage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("totalDocs");
        QTest::newRow("docs absent") << QByteArray(R"({"data":{"totalDocs":0}})") << qint64(0);
        QTest::newRow("docs null") << QByteArray(R"({"data":{"docs":null}})") << qint64(0);
        QTest::newRow("empty list, counters null")
            << QByteArray(R"({"data":{"docs":[],"totalDocs":null,"limit":null}})") << qint64(0);
        QTest::newRow("past the last page")
            << QByteArray(R"({"data":{"docs":[],"totalDocs":40,"pageNo":9}})") << qint64(40);
    }

    void absentDocsGiveAnEmptyPage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, totalDocs);
        const api::Result<CurrencyPage> page = answer(reply);
        QVERIFY2(page.ok(), page.ok() ? "" : qPrintable(page.error().detail));
        QVERIFY(page->records.isEmpty());
        QCOMPARE(page->totalDocs, totalDocs);
        QCOMPARE(page->limit, qint64(0));
        QCOMPARE(page->from, qint64(0));
    }

    // A page that does not read is one unreadable result naming the key, never a shorter page
    // or counters of 0 that would move the pager.
    void unreadablePageNamesTheKey_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("key");
        QTest::newRow("a record of the wrong type")
            << QByteArray(R"({"data":{"docs":[{"_id":"c1"},{"_id":5}],"totalDocs":2}})")
            << u"data.docs[1]._id"_s;
        QTest::newRow("a record that is no object")
            << QByteArray(R"({"data":{"docs":[{"_id":"c1"},"c2"]}})") << u"data.docs[1]"_s;
        QTest::newRow("docs not a list")
            << QByteArray(R"({"data":{"docs":{"_id":"c1"}}})") << u"data.docs"_s;
        QTest::newRow("a decimal count")
            << QByteArray(R"({"data":{"docs":[],"totalDocs":5.0}})") << u"data.totalDocs"_s;
        QTest::newRow("a count as text")
            << QByteArray(R"({"data":{"docs":[],"pageNo":"1"}})") << u"data.pageNo"_s;
        QTest::newRow("a count past a whole number's range")
            << QByteArray(R"({"data":{"docs":[],"to":18446744073709551615}})") << u"data.to"_s;
        QTest::newRow("data a list") << QByteArray(R"({"data":[{"_id":"c1"}]})") << u"data"_s;
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << u"data"_s;
    }

    void unreadablePageNamesTheKey()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, key);
        const api::Result<CurrencyPage> page = answer(reply);
        QVERIFY(!page.ok());
        QCOMPARE(page.kind(), api::ErrorKind::unreadable);
        const QString named = u"the reply's data is unreadable at \""_s + key + u'"';
        QVERIFY2(page.error().detail.contains(named), qPrintable(page.error().detail));
    }

    // A failed call reaches the caller as its kind, with the server's text.
    void refusedPageKeepsTheServersText()
    {
        m_server->onJson(u"GET"_s, u"currency/page"_s, 400, R"({"response":"Bad filter"})");
        const api::Result<CurrencyPage> page =
            QCoro::waitFor(api::page<CurrencyModel>(u"currency/page"_s));
        QCOMPARE(page.kind(), api::ErrorKind::refused);
        QCOMPARE(page.error().response, std::optional(u"Bad filter"_s));
    }
};

ORVANE_TEST_MAIN(TstApiPaged)
#include "tst_api_paged.moc"
