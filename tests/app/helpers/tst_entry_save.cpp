// The one save of the entries, on a sale against the fake server: a save whose answer outlives
// the deadline is told as possibly saved and remembered; the next save of the same form looks
// for it once among the latest documents and offers to open it, with the question's subtitle
// naming what No does; a failed look-up stops the save and offers the check again, never a
// second post; an edit never looks; a server that refuses the connection is said to be out of
// reach; the recipe's refusal, event, toast and way back.
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/sale_entry_save.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QScopeGuard>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

AccountModel party(const QString &id)
{
    AccountModel a;
    a.id = id;
    a.name = u"Party "_s + id;
    return a;
}

SaleModel bill(const QString &customer = u"C1"_s, double total = 100, int lines = 1)
{
    SaleModel sale;
    sale.saleDate = DateTimeValue::local(QDateTime(QDate(2026, 12, 28), QTime(9, 41)));
    sale.customer = party(customer);
    sale.finalTotal = total;
    sale.itemLines = QList<sale_model::ItemLine>(lines);
    return sale;
}

QByteArray reply(const SaleModel &sale)
{
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(saleModelToJson(sale)) + '}';
}

QByteArray page(const QList<SaleModel> &sales)
{
    QByteArray docs;
    for (const SaleModel &sale : sales)
        docs += (docs.isEmpty() ? "" : ",") + QByteArray::fromStdString(saleModelToJson(sale));
    return R"({"success":true,"data":{"docs":[)" + docs + "]}}";
}

} // namespace

class TstEntrySave : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    QObject m_owner;
    std::optional<entry_save::Unanswered> m_pending;
    QStringList m_asked; // "question | subtitle", in order

    FakeServer &server() { return m_fixture->server(); }
    int count(const QString &method) const
    {
        int n = 0;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            n += r.method == method && r.path == u"/api/v1/sale" ? 1 : 0;
        return n;
    }
    // The sale's sending with the questions answered as given, in turn.
    entry_save::Sending<SaleModel> sending(QList<bool> answers, bool edit = false)
    {
        entry_save::Sending<SaleModel> how = entry_save::saleSending(edit);
        auto queue = std::make_shared<QList<bool>>(std::move(answers));
        how.askOpen = [this, queue](SaleModel, QString question,
                                    QString subtitle) -> QCoro::Task<bool> {
            m_asked.append(question + u" | "_s + subtitle);
            co_return queue->isEmpty() ? false : queue->takeFirst();
        };
        how.askAgain = [this, queue](QString question, QString subtitle) -> QCoro::Task<bool> {
            m_asked.append(question + u" | "_s + subtitle);
            // The check answers the second time.
            server().onJson(u"GET"_s, u"sale"_s, 200, page({}));
            co_return queue->isEmpty() ? false : queue->takeFirst();
        };
        return how;
    }
    std::optional<entry_save::Sent<SaleModel>> send(const SaleModel &sale,
                                                    entry_save::Sending<SaleModel> how)
    {
        return QCoro::waitFor(entry_save::send(&m_owner, m_pending, sale, std::move(how)));
    }
    // A first save that outlives the deadline: told, and remembered.
    bool timeOut(const SaleModel &sale)
    {
        server().on(u"POST"_s, u"sale"_s, {201, reply(sale), "application/json", 900});
        const std::optional<entry_save::Sent<SaleModel>> sent = send(sale, sending({}));
        return !sent && m_pending &&
               m_fixture->toasts().texts().value(0) ==
                   u"The server did not answer in time: the sale may have been saved. Check the "
                   "sales list before saving it again."_s;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_pending.reset();
        m_asked.clear();
        ApiReq::timeoutDuration = 300ms;
    }
    void cleanup()
    {
        ApiReq::timeoutDuration = 120s;
        m_fixture.reset();
    }

    // Which stored documents may be the unanswered one: the same party, total and lines, made
    // after the first try (a server's clock a little behind counts), or made at no known time.
    void candidates_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("createdAfter"); // seconds after the first try; 9999: unknown
        QTest::addColumn<bool>("candidate");
        QTest::newRow("same, after") << u"C1"_s << 100.0 << 1 << 5 << true;
        QTest::newRow("same, clock a minute behind") << u"C1"_s << 100.0 << 1 << -60 << true;
        QTest::newRow("same, an hour before") << u"C1"_s << 100.0 << 1 << -3600 << false;
        QTest::newRow("same, no time") << u"C1"_s << 100.0 << 1 << 9999 << true;
        QTest::newRow("another party") << u"C2"_s << 100.0 << 1 << 5 << false;
        QTest::newRow("another total") << u"C1"_s << 100.5 << 1 << 5 << false;
        QTest::newRow("another line count") << u"C1"_s << 100.0 << 2 << 5 << false;
    }
    void candidates()
    {
        QFETCH(QString, party);
        QFETCH(double, total);
        QFETCH(int, lines);
        QFETCH(int, createdAfter);
        const QDateTime first(QDate(2026, 12, 28), QTime(9, 41));
        const entry_save::Unanswered pending{entry_save::saleMark(bill()), first};
        entry_save::Mark stored{party, total, lines, std::nullopt};
        if (createdAfter != 9999)
            stored.createdAt = first.addSecs(createdAfter);
        QTEST(pending.couldBe(stored), "candidate");
    }

    // The same bill saved again after a save that went unanswered: one look-up, the question
    // when it is found, and one post in all when the user opens it.
    void savedAgain_data()
    {
        QTest::addColumn<bool>("stored"); // the first try is among the latest
        QTest::addColumn<bool>("open");   // the user opens it
        QTest::addColumn<bool>("sameBill");
        QTest::addColumn<int>("posts");
        QTest::addColumn<int>("lookUps");
        QTest::newRow("found, opened") << true << true << true << 1 << 1;
        QTest::newRow("found, saved again") << true << false << true << 2 << 1;
        QTest::newRow("not found") << false << false << true << 2 << 1;
        QTest::newRow("another bill") << true << false << false << 2 << 0;
    }
    void savedAgain()
    {
        QFETCH(bool, stored);
        QFETCH(bool, open);
        QFETCH(bool, sameBill);
        const SaleModel first = bill();
        QVERIFY(timeOut(first));
        SaleModel kept = first;
        kept.id = u"S9"_s;
        kept.invoiceNo = u"INV-0107"_s;
        server().onJson(u"GET"_s, u"sale"_s, 200,
                        page(stored ? QList{bill(u"C9"_s), kept} : QList<SaleModel>{}));
        SaleModel second = sameBill ? first : bill(u"C1"_s, 120);
        SaleModel fresh = second;
        fresh.id = u"S10"_s;
        server().onJson(u"POST"_s, u"sale"_s, 201, reply(fresh));
        const std::optional<entry_save::Sent<SaleModel>> sent = send(second, sending({open}));
        QVERIFY(sent);
        QFETCH(int, posts);
        QFETCH(int, lookUps);
        QCOMPARE(count(u"POST"_s), posts);
        QCOMPARE(count(u"GET"_s), lookUps);
        if (lookUps) {
            const FakeServer::Request *lookUp = server().lastRequest(u"GET"_s, u"sale"_s);
            QCOMPARE(lookUp->query.queryItemValue(u"type"_s), u"Sales"_s);
            QCOMPARE(lookUp->query.queryItemValue(u"location"_s), u"L1"_s);
        }
        QCOMPARE(m_asked, stored && sameBill
                              ? QStringList{u"INV-0107 may be this bill. Open it instead? | No "
                                            "saves the bill again as a new sale."_s}
                              : QStringList{});
        QCOMPARE(sent->found, open);
        QCOMPARE(sent->document.id, open ? u"S9"_s : u"S10"_s);
        QVERIFY(!m_pending);
    }

    // A look-up that fails (a 502, a time-out) never lets the bill be posted again unseen: the
    // user is offered the check again, and No stops the save with the message, keeping the
    // question for the next save.
    void failedLookUp_data()
    {
        QTest::addColumn<int>("status"); // 0: the look-up outlives the deadline
        QTest::addColumn<bool>("again");
        QTest::addColumn<int>("posts");
        QTest::newRow("502, stopped") << 502 << false << 1;
        QTest::newRow("time-out, stopped") << 0 << false << 1;
        QTest::newRow("502, checked again and not found") << 502 << true << 2;
    }
    void failedLookUp()
    {
        QFETCH(int, status);
        QFETCH(bool, again);
        const SaleModel first = bill();
        QVERIFY(timeOut(first));
        if (status)
            server().onJson(u"GET"_s, u"sale"_s, status, R"({"response":"Bad gateway"})");
        else
            server().on(u"GET"_s, u"sale"_s, {200, page({}), "application/json", 900});
        server().onJson(u"POST"_s, u"sale"_s, 201, reply(first));
        m_fixture->toasts().clear();
        const std::optional<entry_save::Sent<SaleModel>> sent = send(first, sending({again}));
        QFETCH(int, posts);
        QCOMPARE(count(u"POST"_s), posts);
        QCOMPARE(m_asked.value(0),
                 u"Could not check whether the bill was saved. Check again? | Nothing is sent "
                 "again until the check answers; No keeps the bill here."_s);
        QCOMPARE(bool(sent), again);
        if (!again) {
            QCOMPARE(m_fixture->toasts().texts(),
                     QStringList{u"Could not check whether the bill was saved: nothing was sent "
                                 "again."_s});
            QVERIFY(m_pending);
        }
    }

    // An edit is a patch of the stored sale: it never looks, even after a time-out, but its
    // time-out is told as one that may have been saved, not as a plain failure.
    void editsNeverLook()
    {
        SaleModel stored = bill();
        stored.id = u"S1"_s;
        server().on(u"PATCH"_s, u"sale"_s, {200, reply(stored), "application/json", 900});
        QVERIFY(!send(stored, sending({}, true)));
        QVERIFY(!m_pending);
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"The server did not answer in time: the sale may have been saved. "
                             "Check the sales list before saving it again."_s});
        server().onJson(u"PATCH"_s, u"sale"_s, 200, reply(stored));
        QVERIFY(send(stored, sending({}, true)));
        QCOMPARE(count(u"GET"_s), 0);
    }

    // A server that refuses the connection received nothing: it is said to be out of reach and
    // nothing is remembered as possibly saved, so the save once the server is back stores the
    // bill once, without a look-up first.
    void unreachable()
    {
        const AppConfig reachable = AppConfig::current();
        AppConfig config = reachable;
        config.baseUrl = u"http://127.0.0.1:1/api/v1"_s;
        AppConfig::setCurrent(config);
        QVERIFY(!send(bill(), sending({})));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"The server cannot be reached: nothing was saved."_s});
        QVERIFY(!m_pending);

        AppConfig::setCurrent(reachable);
        server().onJson(u"POST"_s, u"sale"_s, 201, reply(bill()));
        QVERIFY(send(bill(), sending({})));
        QCOMPARE(count(u"POST"_s), 1);
        QCOMPARE(count(u"GET"_s), 0);
        QVERIFY(m_asked.isEmpty());
    }

    // The recipe: the refusal told and nothing sent; else the event, the way back and the
    // toast once the server took it; a failure keeps the page.
    void recipe_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("left");
        QTest::newRow("refused here") << u"Please select a customer"_s << 201
                                      << QStringList{u"Please select a customer"_s} << false;
        QTest::newRow("saved") << QString() << 201 << QStringList{u"Saved"_s} << true;
        QTest::newRow("refused by the server")
            << QString() << 400 << QStringList{u"Stock locked"_s} << false;
    }
    void recipe()
    {
        QFETCH(QString, refusal);
        QFETCH(int, status);
        AppNavigator navigator;
        PageStack::provide(u"/entry-a"_s, [] { return new QWidget; });
        PageStack::provide(u"/entry-b"_s, [] { return new QWidget; });
        const auto withdraw = qScopeGuard([] {
            PageStack::provide(u"/entry-a"_s, {});
            PageStack::provide(u"/entry-b"_s, {});
        });
        PageStack::push(u"/entry-a"_s);
        PageStack::push(u"/entry-b"_s);
        server().onJson(u"POST"_s, u"sale"_s, status,
                        status == 201 ? reply(bill()) : R"({"response":"Stock locked"})");
        Rx<bool> busy{false};
        int announced = 0;
        entry_save::Save<SaleModel> save;
        save.build = [refusal](QString *why) -> std::optional<SaleModel> {
            *why = refusal;
            return refusal.isEmpty() ? std::optional(bill()) : std::nullopt;
        };
        save.sending = sending({});
        save.announce = [&announced](const entry_save::Sent<SaleModel> &) { ++announced; };
        save.message = u"Saved"_s;
        const auto saved = QCoro::waitFor(entry_save::save(&m_owner, busy, m_pending, save));
        QFETCH(bool, left);
        QCOMPARE(bool(saved), left);
        QTEST(m_fixture->toasts().texts(), "toasts");
        QCOMPARE(announced, left ? 1 : 0);
        QCOMPARE(navigator.currentRoute(), left ? u"/entry-a"_s : u"/entry-b"_s);
        QCOMPARE(count(u"POST"_s), refusal.isEmpty() ? 1 : 0);
        QVERIFY(!busy());
    }

    // The entry may close while its save is on its way: the document the server took is still
    // announced, as the lists follow the server; the gone entry's toast and way back are not.
    void ownerGoneBeforeTheAnswer()
    {
        AppNavigator navigator;
        PageStack::provide(u"/entry-a"_s, [] { return new QWidget; });
        PageStack::provide(u"/entry-b"_s, [] { return new QWidget; });
        const auto withdraw = qScopeGuard([] {
            PageStack::provide(u"/entry-a"_s, {});
            PageStack::provide(u"/entry-b"_s, {});
        });
        PageStack::push(u"/entry-a"_s);
        PageStack::push(u"/entry-b"_s);
        SaleModel stored = bill();
        stored.id = u"S9"_s;
        server().on(u"POST"_s, u"sale"_s, {201, reply(stored), "application/json", 100});
        auto owner = std::make_unique<QObject>();
        Rx<bool> busy{false};
        QList<std::optional<QString>> announced;
        entry_save::Save<SaleModel> save;
        save.build = [](QString *) -> std::optional<SaleModel> { return bill(); };
        save.sending = sending({});
        save.announce = [&announced](const entry_save::Sent<SaleModel> &sent) {
            announced.append(sent.document.id);
        };
        save.message = u"Saved"_s;
        auto saving = entry_save::save(owner.get(), busy, m_pending, save);
        owner.reset();
        QVERIFY(!QCoro::waitFor(std::move(saving)));
        QCOMPARE(announced, (QList<std::optional<QString>>{u"S9"_s}));
        QVERIFY(m_fixture->toasts().texts().isEmpty());
        QCOMPARE(navigator.currentRoute(), u"/entry-b"_s);
        QCOMPARE(count(u"POST"_s), 1);
    }
};

ORVANE_TEST_MAIN(TstEntrySave)
#include "tst_entry_save.moc"
