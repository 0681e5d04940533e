#include "app/core/app_config.h"
#include "app/core/toast_center.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/currency_model.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A page of currencies "<tag>-1" ... "<tag>-<count>" under the given counters; a counter below 0
// is left out of the reply.
QByteArray currencyPage(const QString &tag, int count, qint64 totalDocs, qint64 totalPages,
                        qint64 limit = -1, qint64 from = -1, qint64 to = -1)
{
    QStringList docs;
    for (int i = 1; i <= count; ++i)
        docs.append(u"{\"_id\":\"%1-%2\"}"_s.arg(tag).arg(i));
    QString counters = u"\"totalDocs\":%1,\"totalPages\":%2"_s.arg(totalDocs).arg(totalPages);
    for (const auto &[key, value] :
         {std::pair(u"limit"_s, limit), std::pair(u"from"_s, from), std::pair(u"to"_s, to)}) {
        if (value >= 0)
            counters += u",\"%1\":%2"_s.arg(key).arg(value);
    }
    return (u"{\"data\":{\"docs\":["_s + docs.join(u',') + u"],"_s + counters + u"}}"_s).toUtf8();
}

QStringList idsOf(const api::PagedList<CurrencyModel> &list)
{
    QStringList ids;
    for (const CurrencyModel &c : list())
        ids.append(c.id.value_or(QString()));
    return ids;
}

// A record a filter's picker chooses.
struct Party
{
    std::optional<QString> id;
    bool operator==(const Party &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(api::PageKeys)

// The lists controllers own: what they ask of the server, which reply they keep, and the filter
// panel's keys.
class TstPagedList : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;

    bool settled(const api::ListBase &list)
    {
        return QTest::qWaitFor([&list] { return list.hasLoaded() && !list.isLoading(); });
    }
    QString lastQuery() const
    {
        const FakeServer::Request *sent = m_server->lastRequest(u"GET"_s, u"currency"_s);
        return sent ? sent->rawQuery : QString();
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
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // Where the page goes is the screen's to say; the grid's sort and filters follow it, then
    // the screen's own keys.
    void queryFollowsTheKeys_data()
    {
        QTest::addColumn<api::PageKeys>("keys");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("third");
        QTest::newRow("pageNo from 0") << api::PageKeys{} << u"pageNo=0&limit=25"_s
                                       << u"pageNo=2&limit=50&sort=code%3Adescending&location=L1"_s;
        QTest::newRow("page from 1")
            << api::PageKeys{.page = u"page"_s, .first = 1} << u"page=1&limit=25"_s
            << u"page=3&limit=50&sort=code%3Adescending&location=L1"_s;
        QTest::newRow("fixed keys first")
            << api::PageKeys{.fixed = {{u"type"_s, u"Sales"_s}}}
            << u"type=Sales&pageNo=0&limit=25"_s
            << u"type=Sales&pageNo=2&limit=50&sort=code%3Adescending&location=L1"_s;
        QTest::newRow("own keys before the grid's")
            << api::PageKeys{.ownKeysFirst = true} << u"pageNo=0&limit=25"_s
            << u"pageNo=2&limit=50&location=L1&sort=code%3Adescending"_s;
    }
    void queryFollowsTheKeys()
    {
        QFETCH(api::PageKeys, keys);
        QFETCH(QString, first);
        QFETCH(QString, third);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 2, 120, 5));
        api::PagedList<CurrencyModel> list(u"currency"_s, keys);
        list.loadOnce();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), first);
        list.loadOnce();
        QCOMPARE(m_server->requests().size(), 1);

        // The screen's keys take it back to its first page; the grid's request then moves it.
        list.goTo(4, 25);
        list.setParams({{u"location"_s, u"L1"_s}});
        QCOMPARE(list.pageNo(), 0);
        list.ask(2, 50, {{u"sort"_s, u"code:descending"_s}});
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), third);
        QCOMPARE(list.pageNo(), 2);
    }

    // A list that waits before it sends: a burst of page moves, key changes and sorts is one
    // request, with the query of the last of them as it stood when it was asked for; nothing
    // is busy until it goes.
    void aDelayedListSendsTheLastLoad()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 2, 120, 5));
        api::PagedList<CurrencyModel> list(u"currency"_s, {.delayMs = 50});
        api::Query keys{{u"type"_s, u"Return"_s}};
        list.setParamsOnMove([&keys] { return keys; });
        list.goTo(3, 25);
        keys = {{u"type"_s, u"Sales"_s}};
        list.ask(1, 50, {{u"sort"_s, u"code:descending"_s}});
        // Changed after the ask: the request keeps the keys it was asked with.
        keys = {{u"type"_s, u"All"_s}};
        QVERIFY(!list.isLoading());
        QTRY_VERIFY(list.hasLoaded() && !list.isLoading());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(lastQuery(), u"pageNo=1&limit=50&sort=code%3Adescending&type=Sales"_s);
        QCOMPARE(idsOf(list), (QStringList{u"a-1"_s, u"a-2"_s}));

        // A reload waits as well, and a list gone before it was sent sends nothing.
        auto gone = std::make_unique<api::PagedList<CurrencyModel>>(u"currency"_s,
                                                                    api::PageKeys{.delayMs = 50});
        gone->reload();
        gone.reset();
        list.reload();
        QTRY_COMPARE(m_server->requests().size(), 2);
        QTest::qWait(120);
        QCOMPARE(m_server->requests().size(), 2);
    }

    // Two loads overlap: only the later one's reply is shown, and only its end clears the busy
    // flag, whichever of the two ends first.
    void onlyTheLatestReplyCounts_data()
    {
        QTest::addColumn<int>("firstDelay");
        QTest::addColumn<int>("secondDelay");
        QTest::newRow("the first is slower") << 400 << 0;
        QTest::newRow("the first is faster") << 0 << 400;
    }
    void onlyTheLatestReplyCounts()
    {
        QFETCH(int, firstDelay);
        QFETCH(int, secondDelay);
        // Each page has a path of its own here, so that each can answer late.
        api::PagedList<CurrencyModel> list(
            [](api::Query query) {
                const QString page = query.value(0).second;
                return api::page<CurrencyModel>(u"currency/"_s + page, std::move(query));
            },
            {});
        m_server->onJson(u"GET"_s, u"currency/0"_s, 200, currencyPage(u"one"_s, 3, 60, 3),
                         firstDelay);
        m_server->onJson(u"GET"_s, u"currency/1"_s, 200, currencyPage(u"two"_s, 2, 60, 3),
                         secondDelay);
        QSignalSpy shown(&list, &RxBase::changed);
        list.goTo(0, 25);
        list.goTo(1, 25);
        QTRY_COMPARE(m_server->requests().size(), 2);

        // While the second is under way the list stays busy, even after the first came back.
        QTest::qWait(std::min(firstDelay, secondDelay) + 150);
        if (firstDelay < secondDelay) {
            QVERIFY(list.isLoading());
            QVERIFY(list.isEmpty());
        }
        QTRY_VERIFY(!list.isLoading());
        QTest::qWait(std::abs(firstDelay - secondDelay) + 100);
        QCOMPARE(idsOf(list), (QStringList{u"two-1"_s, u"two-2"_s}));
        QCOMPARE(list.pageNo(), 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(!list.isLoading());
    }

    // The counters keep the pagination record's names; a reply that leaves out its size or the
    // first and last record shown is counted from the page asked for.
    void countersOfThePage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::newRow("as the server counts")
            << currencyPage(u"a"_s, 3, 53, 3, 25, 51, 53) << 25ll << 51ll << 53ll;
        QTest::newRow("counted here") << currencyPage(u"a"_s, 3, 53, 3) << 25ll << 51ll << 53ll;
        QTest::newRow("an empty page") << currencyPage(u"a"_s, 0, 0, 0) << 25ll << 0ll << 0ll;
    }
    void countersOfThePage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, limit);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, reply);
        api::PagedList<CurrencyModel> list(u"currency"_s);
        list.goTo(2, 25);
        QVERIFY(settled(list));
        QCOMPARE(list.limit(), limit);
        QCOMPARE(list.from(), from);
        QCOMPARE(list.to(), to);
        QCOMPARE(list.pageNo(), 2);
        QCOMPARE(list.hasPrevPage(), true);
        QCOMPARE(list.hasNextPage(), false);
    }

    // "All" asks for as many records as the server counted, and once more for a list that grew
    // in between; a server that gives fewer than it counts is not asked again.
    void allAsksForEveryRecord()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 25, 60, 3, 25));
        api::PagedList<CurrencyModel> list(u"currency"_s);
        list.loadOnce();
        QVERIFY(settled(list));

        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"b"_s, 62, 62, 1, 62));
        list.goTo(3, 0);
        QTRY_COMPARE(m_server->requests().size(), 3);
        QTRY_VERIFY(!list.isLoading());
        QCOMPARE(m_server->requests().at(1).rawQuery, u"pageNo=0&limit=60"_s);
        QCOMPARE(m_server->requests().at(2).rawQuery, u"pageNo=0&limit=62"_s);
        QCOMPARE(list.size(), 62);
        QVERIFY(list.showsAll());
        QCOMPARE(list.limit(), 62);

        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"c"_s, 50, 62, 2, 50));
        list.reload();
        QVERIFY(settled(list));
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 4);
        QCOMPARE(list.size(), 50);

        list.goTo(0, 25);
        QVERIFY(!list.showsAll());
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=0&limit=25"_s);
    }

    // A failed load keeps the page shown (or, when the list asks, shows nothing; the counters
    // stay either way), says why, and is told once.
    void failureKeepsThePage_data()
    {
        QTest::addColumn<bool>("empties");
        QTest::addColumn<qsizetype>("kept");
        QTest::newRow("keeps the page") << false << qsizetype(3);
        QTest::newRow("empties the list") << true << qsizetype(0);
    }
    void failureKeepsThePage()
    {
        QFETCH(bool, empties);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 3, 3, 1));
        api::PagedList<CurrencyModel> list(u"currency"_s);
        list.failure = api::FailureToast::followedBy(u"Currencies could not be loaded"_s);
        list.emptiesOnFailure = empties;
        list.loadOnce();
        QVERIFY(settled(list));
        m_server->onJson(u"GET"_s, u"currency"_s, 500, R"({"response":"down"})");
        list.goTo(1, 25);
        QTRY_VERIFY(list.error());
        QVERIFY(!list.isLoading());
        QTEST(list.size(), "kept");
        QCOMPARE(list.totalDocs(), 3);
        QCOMPARE(list.error()->kind, api::ErrorKind::serverError);
        QCOMPARE(m_toasts.texts(), (QStringList{u"down"_s, u"Currencies could not be loaded"_s}));

        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"b"_s, 1, 1, 1));
        list.reload();
        QTRY_VERIFY(!list.error());
        QCOMPARE(idsOf(list), QStringList{u"b-1"_s});
    }

    void aListGoneBeforeItsReply()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 3, 3, 1), 200);
        auto *list = new api::PagedList<CurrencyModel>(u"currency"_s);
        list->loadOnce();
        QTRY_COMPARE(m_server->requests().size(), 1);
        delete list;
        QTest::qWait(400);
    }

    // The reload a list hands to what it opens (an entry's onClose, a delete's end) asks the
    // page on screen again while the list lives, and nothing once it went with its controller.
    void aReloaderOutlivesItsList()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 3, 60, 3));
        auto *list = new api::PagedList<CurrencyModel>(u"currency"_s);
        list->goTo(2, 25);
        QVERIFY(settled(*list));
        const std::function<void()> reload = list->reloader();
        reload();
        QTRY_COMPARE(m_server->requests().size(), 2);
        QCOMPARE(lastQuery(), u"pageNo=2&limit=25"_s);
        delete list;
        reload();
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 2);
    }

    // A record taken off the page while a load is under way (a sale deleted as the list
    // refreshes): the reply asked before the deletion must not bring it back.
    void aChangeOnHandOutlivesTheLoadBeforeIt_data()
    {
        QTest::addColumn<bool>("paged");
        QTest::newRow("paged") << true;
        QTest::newRow("whole") << false;
    }
    void aChangeOnHandOutlivesTheLoadBeforeIt()
    {
        QFETCH(bool, paged);
        const auto withoutSecond = [](QList<CurrencyModel> &records) {
            records.removeIf([](const CurrencyModel &c) { return c.id == u"a-2"; });
        };
        const QByteArray before = paged ? currencyPage(u"a"_s, 3, 3, 1)
                                        : R"({"data":[{"_id":"a-1"},{"_id":"a-2"},{"_id":"a-3"}]})";
        const QByteArray after = paged ? R"({"data":{"docs":[{"_id":"a-1"},{"_id":"a-3"}],)"
                                         R"("totalDocs":2,"totalPages":1}})"
                                       : R"({"data":[{"_id":"a-1"},{"_id":"a-3"}]})";
        m_server->onJson(u"GET"_s, u"currency"_s, 200, before);
        api::PagedList<CurrencyModel> pages(u"currency"_s);
        api::RecordList<CurrencyModel> whole(
            [] { return api::list<CurrencyModel>(u"currency"_s); });
        api::ListBase &list = paged ? static_cast<api::ListBase &>(pages) : whole;
        list.loadOnce();
        QVERIFY(settled(list));
        // A refresh asked before the server took the record off.
        m_server->onJson(u"GET"_s, u"currency"_s, 200, before, 300);
        list.reload();
        QTRY_COMPARE(m_server->requests().size(), 2);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, after);
        if (paged)
            pages.update(withoutSecond);
        else
            whole.update(withoutSecond);
        QVERIFY(settled(list));
        QTest::qWait(450);
        QStringList ids;
        for (const CurrencyModel &c : paged ? pages.get() : whole.get())
            ids.append(c.id.value_or(QString()));
        QCOMPARE(ids, (QStringList{u"a-1"_s, u"a-3"_s}));
        QCOMPARE(m_server->requests().size(), 3);
        QVERIFY(!list.isLoading());
    }

    // A list loaded whole, with the screen's own failure text after the client's.
    void recordListLoadsWhole()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, R"({"data":[{"_id":"c1"},{"_id":"c2"}]})");
        api::RecordList<CurrencyModel> list(
            [] { return api::list<CurrencyModel>(u"currency"_s); },
            api::FailureToast::followedBy(u"Currencies could not be loaded"_s));
        list.loadOnce();
        QVERIFY(settled(list));
        QCOMPARE(list.size(), 2);
        m_server->onJson(u"GET"_s, u"currency"_s, 500, R"({"response":"down"})");
        list.reload();
        QTRY_VERIFY(list.error());
        QCOMPARE(list.size(), 2);
        QCOMPARE(m_toasts.texts(), (QStringList{u"down"_s, u"Currencies could not be loaded"_s}));
    }

    // A page, its sort and the screen's keys asked for at once are one load.
    void askWithOwnKeysIsOneLoad()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 1, 30, 2));
        api::PagedList<CurrencyModel> list(u"currency"_s, {.ownKeysFirst = true});
        list.ask(1, 25, {{u"sort"_s, u"code:ascending"_s}}, {{u"search"_s, u"a&b"_s}});
        QVERIFY(settled(list));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(lastQuery(), u"pageNo=1&limit=25&search=a%26b&sort=code%3Aascending"_s);
        QCOMPARE(list.params(), (api::Query{{u"search"_s, u"a&b"_s}}));
        QCOMPARE(list.sorting(), (api::Query{{u"sort"_s, u"code:ascending"_s}}));
    }

    // A filter whose screen decides what applying loads: Filter and Reset reach it, Reset with
    // the fields emptied first, and the list is not loaded behind its back.
    void filterWithItsOwnApply()
    {
        TextField search{u"Search"_s};
        QList<std::pair<bool, QString>> applied;
        const api::ListFilter filter{[&](bool reset) {
                                         applied.append({reset, search()});
                                     },
                                     {{search, u"search"_s}}};
        search = u"tea"_s;
        filter.apply();
        filter.reset();
        QCOMPARE(applied, (QList<std::pair<bool, QString>>{{false, u"tea"_s}, {true, QString()}}));
        QVERIFY(m_server->requests().isEmpty());
    }

    // Filter sends every key of the panel, an unset field as an empty value, and takes the list
    // to its first page; Reset empties the fields and sends none of the keys.
    void filterSendsEveryKey()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 1, 1, 1));
        api::PagedList<CurrencyModel> list(u"currency"_s);
        TextField search{u"Search"_s};
        PickerField<Party> party{u"Customer"_s, [](const Party &p) { return *p.id; }};
        ChoiceField status{u"Status"_s, rule::choices({{u"Paid"_s, u"Paid"_s}})};
        PeriodField period{u"Date"_s,
                           [](const DatePeriod::Range &r) { return DatePeriod::text(r); }};
        const api::ListFilter filter{list,
                                     {{search, u"search"_s},
                                      {party, u"customer"_s},
                                      {status, u"payment"_s},
                                      {period, u"from"_s, u"to"_s}}};
        QCOMPARE(filter.form().fields().size(), 4);
        QVERIFY(filter.entries().at(3).isPeriod());

        list.goTo(3, 25);
        QVERIFY(settled(list));
        search = u"a&b"_s;
        party = Party{u"c1"_s};
        filter.apply();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=0&limit=25&search=a%26b&customer=c1&payment=&from=&to="_s);

        status = u"Paid"_s;
        period = DatePeriod::Range{QDate(2024, 6, 1), QDate(2024, 6, 30)};
        filter.apply();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=0&limit=25&search=a%26b&customer=c1&payment=Paid"
                              u"&from=01-06-2024&to=30-06-2024"_s);

        filter.reset();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=0&limit=25"_s);
        QVERIFY(search().isEmpty() && !party() && status().isEmpty() && !period());
    }

    // A list that filters the page the user is on: Filter and Reset keep the page, every page
    // move sends the fields as they stand (applied or not), a reload sends what was last sent,
    // and the keys go in the server's order rather than the panel's.
    void filterOnTheSamePage()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, currencyPage(u"a"_s, 1, 90, 4));
        api::PagedList<CurrencyModel> list(u"currency"_s);
        TextField search{u"Search"_s};
        ChoiceField status{u"Status"_s, rule::choices({{u"Due"_s, u"Due"_s}})};
        PickerField<Party> party{u"Customer"_s, [](const Party &p) { return *p.id; }};
        const api::ListFilter filter{
            list,
            {{search, u"search"_s}, {status, u"payment"_s}, {party, u"customer"_s}},
            {.samePage = true,
             .pagesSendFields = true,
             .keyOrder = {u"search"_s, u"customer"_s, u"payment"_s}}};

        list.goTo(2, 25);
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=2&limit=25&search=&customer=&payment="_s);

        status = u"Due"_s;
        party = Party{u"c1"_s};
        filter.apply();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=2&limit=25&search=&customer=c1&payment=Due"_s);

        // A refresh without the filter, while the panel keeps its fields.
        list.setParams({}, true);
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=2&limit=25"_s);
        QCOMPARE(status(), u"Due"_s);
        list.reload();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=2&limit=25"_s);

        // The next page move filters again.
        list.goTo(1, 50);
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=1&limit=50&search=&customer=c1&payment=Due"_s);

        filter.reset();
        QVERIFY(settled(list));
        QCOMPARE(lastQuery(), u"pageNo=1&limit=50"_s);
        QVERIFY(status().isEmpty() && !party());
    }
};

ORVANE_TEST_MAIN(TstPagedList)
#include "tst_paged_list.moc"
