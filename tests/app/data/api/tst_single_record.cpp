// The one record a document's page shows: which reply it keeps, how long it is busy, what a
// failure or an empty reply leaves shown and tells, and the loads an event starts.
#include "app/core/app_config.h"
#include "app/core/event_hub.h"
#include "app/core/toast_center.h"
#include "app/data/api/base_api.h"
#include "app/data/api/single_record.h"
#include "app/data/models/currency_model.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QByteArray currency(const QString &id)
{
    return (u"{\"data\":{\"_id\":\""_s + id + u"\"}}"_s).toUtf8();
}

// What another screen announces about a currency it saved.
struct CurrencySaved
{
    QString id;
};

} // namespace

class TstSingleRecord : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;

    qsizetype asked() const
    {
        return std::count_if(
            m_server->requests().cbegin(), m_server->requests().cend(),
            [](const FakeServer::Request &r) { return r.path.endsWith(u"/currency/one"); });
    }
    static api::SingleRecord<CurrencyModel>::Source source()
    {
        return [] { return api::get<CurrencyModel>(u"currency/one"_s, {{u"id"_s, u"c1"_s}}); };
    }
    static QString idOf(const api::SingleRecord<CurrencyModel> &record)
    {
        return record().id.value_or(QString());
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
        m_toasts.clear();
        EventHub::clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // Nothing is asked until the page asks; then the record, busy until its reply is in.
    void loadsWhenAsked()
    {
        m_server->onJson(u"GET"_s, u"currency/one"_s, 200, currency(u"c1"_s), 200);
        api::SingleRecord<CurrencyModel> record(source());
        QVERIFY(!record.isAsked());
        QTest::qWait(50);
        QCOMPARE(asked(), 0);
        record.loadOnce();
        QVERIFY(record.isAsked());
        QVERIFY(record.isLoading());
        QVERIFY(!record.hasLoaded());
        QTRY_VERIFY(record.hasLoaded());
        QVERIFY(!record.isLoading());
        QCOMPARE(idOf(record), u"c1"_s);
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"currency/one"_s)->rawQuery, u"id=c1"_s);
        record.loadOnce();
        QTest::qWait(50);
        QCOMPARE(asked(), 1);
    }

    // Two loads in flight: only the latest one's reply is kept, whichever answers first, and the
    // record stays busy until that reply is in.
    void theLatestReplyCounts_data()
    {
        QTest::addColumn<int>("olderDelay");
        QTest::addColumn<int>("latestDelay");
        QTest::newRow("the older answers last") << 900 << 0;
        QTest::newRow("the older answers first") << 300 << 1200;
    }
    void theLatestReplyCounts()
    {
        QFETCH(int, olderDelay);
        QFETCH(int, latestDelay);
        api::SingleRecord<CurrencyModel> record(source());
        m_server->onJson(u"GET"_s, u"currency/one"_s, 200, currency(u"older"_s), olderDelay);
        record.reload();
        QTRY_COMPARE(asked(), 1);
        m_server->onJson(u"GET"_s, u"currency/one"_s, 200, currency(u"latest"_s), latestDelay);
        record.reload();
        QTRY_COMPARE(asked(), 2);
        if (olderDelay < latestDelay) {
            QTest::qWait(olderDelay + 300);
            QVERIFY(record.isLoading());
            QVERIFY(!record.hasLoaded());
        }
        QTRY_COMPARE(idOf(record), u"latest"_s);
        QVERIFY(!record.isLoading());
        QTest::qWait(std::abs(olderDelay - latestDelay) + 200);
        QCOMPARE(idOf(record), u"latest"_s);
    }

    // A failed load keeps the record shown and tells the failure as `failure` says; a record
    // never shown is no record loaded.
    void aFailureKeepsTheRecord_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("ownText");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("shown before") << true << false << QStringList{u"Not today"_s};
        QTest::newRow("never shown") << false << false << QStringList{u"Not today"_s};
        QTest::newRow("with the page's own toast")
            << true << true << QStringList{u"Not today"_s, u"Fetching Failed"_s};
    }
    void aFailureKeepsTheRecord()
    {
        QFETCH(bool, shownBefore);
        QFETCH(bool, ownText);
        QFETCH(QStringList, toasts);
        api::SingleRecord<CurrencyModel> record(source());
        if (ownText)
            record.failure = api::FailureToast::followedBy(u"Fetching Failed"_s);
        if (shownBefore) {
            m_server->onJson(u"GET"_s, u"currency/one"_s, 200, currency(u"c1"_s));
            record.reload();
            QTRY_VERIFY(record.hasLoaded() && !record.isLoading());
        }
        int redraws = 0;
        connect(&record, &RxBase::changed, this, [&redraws] { ++redraws; });
        m_toasts.clear();
        m_server->onJson(u"GET"_s, u"currency/one"_s, 409, R"({"response":"Not today"})");
        record.reload();
        QTRY_VERIFY(!record.isLoading());
        QVERIFY(record.error());
        QCOMPARE(record.error()->status, 409);
        QCOMPARE(record.hasLoaded(), shownBefore);
        QCOMPARE(idOf(record), shownBefore ? u"c1"_s : QString());
        QCOMPARE(redraws, 0);
        QTRY_COMPARE(m_toasts.texts(), toasts);
        // The next reply clears the failure.
        m_server->onJson(u"GET"_s, u"currency/one"_s, 200, currency(u"c2"_s));
        record.reload();
        QTRY_COMPARE(idOf(record), u"c2"_s);
        QVERIFY(!record.error());
    }

    // A reply without a record keeps the one shown and tells `missing`, if anything.
    void aReplyWithoutARecord_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("told") << u"No Matching Product Found"_s;
        QTest::newRow("silent") << QString();
    }
    void aReplyWithoutARecord()
    {
        QFETCH(QString, missing);
        QList<std::optional<CurrencyModel>> replies;
        CurrencyModel first;
        first.id = u"c1"_s;
        replies = {first, std::nullopt};
        api::SingleRecord<CurrencyModel> record(api::SingleRecord<CurrencyModel>::MaybeSource(
            [&replies]() -> QCoro::Task<api::Result<std::optional<CurrencyModel>>> {
                co_return replies.takeFirst();
            }));
        record.missing = missing;
        record.reload();
        QTRY_VERIFY(record.hasLoaded() && !record.isLoading());
        m_toasts.clear();
        record.reload();
        QTRY_VERIFY(!record.isLoading());
        QCOMPARE(idOf(record), u"c1"_s);
        QVERIFY(!record.error());
        QCOMPARE(m_toasts.texts(), missing.isEmpty() ? QStringList() : QStringList{missing});
    }

    // An event about the record shown loads it again; one about another record, or one before
    // the page asked for any, loads nothing. The subscription ends with the record.
    void reloadsOnAnEvent()
    {
        m_server->onJson(u"GET"_s, u"currency/one"_s, 200, currency(u"c1"_s));
        auto record = std::make_unique<api::SingleRecord<CurrencyModel>>(source());
        record->reloadOn<CurrencySaved>(
            [r = record.get()](const CurrencySaved &e) { return e.id == idOf(*r); });
        EventHub::publish(CurrencySaved{QString()});
        QTest::qWait(50);
        QCOMPARE(asked(), 0);
        record->reload();
        QTRY_VERIFY(record->hasLoaded() && !record->isLoading());
        EventHub::publish(CurrencySaved{u"c9"_s});
        EventHub::publish(CurrencySaved{u"c1"_s});
        QTRY_COMPARE(asked(), 2);
        QTest::qWait(50);
        QCOMPARE(asked(), 2);
        QTRY_VERIFY(!record->isLoading());
        record.reset();
        QCOMPARE(EventHub::subscriberCount<CurrencySaved>(), 0);
    }
};

ORVANE_TEST_MAIN(TstSingleRecord)
#include "tst_single_record.moc"
