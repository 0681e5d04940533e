// The project detail's loads over the fake server: the project, then its report, under one busy
// state; the entries oldest first with an undated one last; a report without its lists keeping
// what was shown; an id that is no project; and overlapping loads, the latest deciding.
#include "app/modules/project_detail/controllers/project_detail_controller.h"
#include "app/utils/start_task.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace project_detail_test {

QByteArray detail(const QByteArray &id, const QByteArray &name)
{
    return R"({"success":true,"data":{"_id":")" + id + R"(","name":")" + name +
           R"(","agreedFee":250,"projectId":"PRJ-7"}})";
}

QByteArray entry(const QByteArray &no, const QByteArray &date, double share)
{
    const QByteArray when = date.isEmpty() ? QByteArray() : R"("date":")" + date + R"(",)";
    return R"({"type":"sale","refType":"sales","voucherNo":")" + no + R"(",)" + when +
           R"("amount":1000,"projectLines":[{"projectId":"P1","amount":)" +
           QByteArray::number(share) + R"(}]})";
}

QByteArray report(const QByteArrayList &entries)
{
    return R"({"success":true,"data":{"aioData":[)" + entries.join(',') +
           R"(],"accountWiseSummary":[{"accountId":"A1","accountName":"Cash",)"
           R"("totalCreditAmount":10,"totalDebitAmount":20,"accountType":"cash"}]}})";
}

QStringList numbers(const QList<LedgerAioItemModel> &items)
{
    QStringList out;
    for (const LedgerAioItemModel &i : items)
        out.append(i.voucherNo.value_or(u"?"_s));
    return out;
}

} // namespace project_detail_test

using namespace project_detail_test;

class TstProjectDetailController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    void loadsTheProjectThenItsReport()
    {
        server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, detail("P1", "Shop"));
        server().onJson(
            u"GET"_s, u"project/report/P1"_s, 200,
            report({entry("INV-9", "2024-05-03T10:00:00.000", 600), entry("INV-8", {}, 100),
                    entry("INV-7", "2024-05-01T10:00:00.000", 300)}));
        ProjectDetailController c(route_args::ProjectDetail{.id = u"P1"_s});
        QVERIFY(c.isLoading());
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.project().name, std::optional(u"Shop"_s));
        QCOMPARE(numbers(c.reportItems()), (QStringList{u"INV-7"_s, u"INV-9"_s, u"INV-8"_s}));
        QCOMPARE(c.accountSummaries.size(), 1);
        QCOMPARE(c.totals().invoiced, 1000.0);
        const QList<FakeServer::Request> &sent = server().requests();
        QStringList paths;
        for (const FakeServer::Request &r : sent)
            paths.append(r.path);
        QCOMPARE(paths,
                 (QStringList{u"/api/v1/project/detail/P1"_s, u"/api/v1/project/report/P1"_s}));
    }

    // A report without its lists keeps what was shown; an id that is no project keeps the empty
    // record and ends the busy state.
    void failuresKeepWhatWasShown()
    {
        server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, detail("P1", "Shop"));
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200,
                        report({entry("INV-1", "2024-05-01T10:00:00.000", 10)}));
        ProjectDetailController c(route_args::ProjectDetail{.id = u"P1"_s});
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.reportItems.size(), 1);
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200, R"({"success":true,"data":{}})");
        startTask(c.reload());
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.reportItems.size(), 1);

        server().onJson(u"GET"_s, u"project/detail/nope"_s, 404,
                        R"({"success":false,"message":"Project not found"})");
        server().onJson(u"GET"_s, u"project/report/nope"_s, 404,
                        R"({"success":false,"message":"Project not found"})");
        ProjectDetailController missing(route_args::ProjectDetail{.id = u"nope"_s});
        QTRY_VERIFY(!missing.isLoading());
        QCOMPARE(missing.project().id, std::nullopt);
        QVERIFY(missing.reportItems.isEmpty());
        QVERIFY(m_fixture->toasts().texts().contains(u"Project Data Fetching Failed"_s));
    }

    // Two loads overlapping: the slower first one's answer is dropped, and the busy state lasts
    // until the last of them is over.
    void theLatestLoadDecides()
    {
        server().on(u"GET"_s, u"project/detail/P1"_s,
                    {.body = detail("P1", "Old"), .delayMs = 400});
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200,
                        report({entry("OLD-1", "2024-05-01T10:00:00.000", 10)}));
        server().onJson(u"GET"_s, u"project/detail/P2"_s, 200, detail("P2", "New"));
        server().onJson(u"GET"_s, u"project/report/P2"_s, 200,
                        report({entry("NEW-1", "2024-05-01T10:00:00.000", 10)}));
        ProjectDetailController c(std::nullopt);
        startTask(c.getData(u"P1"_s));
        startTask(c.getData(u"P2"_s));
        QTRY_COMPARE(c.project().name, std::optional(u"New"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!c.isLoading(), 3000);
        QCOMPARE(c.project().name, std::optional(u"New"_s));
        QCOMPARE(numbers(c.reportItems()), QStringList{u"NEW-1"_s});
    }
};

ORVANE_TEST_MAIN(TstProjectDetailController)
#include "tst_project_detail_controller.moc"
