#pragma once

// An entry's save whose first answer never came, against the fake server: the server holds the
// answer past a deadline made short for the test, so the entry keeps the form and says the
// document may have been saved; the same form saved again looks first among the kind's latest
// documents. There the server lists the document it stored (the body it received, given an id
// and a number), or it answers the look-up with a 502. The user opens the stored document or saves
// again; after a failed look-up they stop, and nothing is sent a second time.

#include "app/data/api/base_api.h"
#include "app/helpers/entry_save.h"
#include "support/session_fixture.h"

#include <QDateTime>
#include <QList>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <utility>

namespace unanswered_save {

using namespace Qt::StringLiterals;

// What the user answers, and what they were asked (a question with its subtitle).
struct Answers
{
    bool open = false;
    QStringList asked;
};

// The entry's question hooks, answering as `answers` says.
template<typename R>
std::function<QCoro::Task<bool>(R, QString, QString)> openHook(Answers &answers)
{
    return [&answers](R, QString question, QString subtitle) -> QCoro::Task<bool> {
        answers.asked.append(question + u" | "_s + subtitle);
        co_return answers.open;
    };
}
inline entry_save::Ask againHook(Answers &answers)
{
    return [&answers](QString question, QString subtitle) -> QCoro::Task<bool> {
        answers.asked.append(question + u" | "_s + subtitle);
        co_return false;
    };
}

// One entry: where it posts and looks, and what it tells.
struct Entry
{
    QString post;   // the creating POST's path
    QString lookUp; // the latest documents' path
    bool paged = true;
    // Told after the first save; asked before the second when the stored one is listed, and
    // when the look-up failed.
    QString timedOut;
    QString found;
    QString checkFailed;
    std::function<QCoro::Task<bool>()> save;
    // The look-up's query keys that narrow it to the form's own kind (a supplier, a location).
    QList<std::pair<QString, QString>> narrowedBy = {};
};

// The look-up's answer, whether the user opens what it found, and what came of it: how many
// times the document was posted in all, and whether the second save finished.
inline void rows()
{
    QTest::addColumn<int>("lookUp");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("posts");
    QTest::addColumn<bool>("saved");
    QTest::newRow("found and opened") << 200 << true << 1 << true;
    QTest::newRow("found, saved again") << 200 << false << 2 << true;
    QTest::newRow("look-up fails") << 502 << false << 1 << false;
}

// The stored document as the look-up lists it: the body the server received, given an id, a
// number and its creation time.
inline QByteArray listed(const QByteArray &received, bool paged)
{
    boost::json::value stored = boost::json::parse(received.toStdString());
    stored.as_object()["_id"] = "D9";
    stored.as_object()["voucherNo"] = "NO-0107";
    // Made by the server just now, after the first try.
    stored.as_object()["createdAt"] =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    const QByteArray doc = QByteArray::fromStdString(boost::json::serialize(stored));
    if (!paged)
        return R"({"success":true,"data":[)" + doc + "]}";
    return R"({"success":true,"data":{"docs":[)" + doc +
           R"(],"totalDocs":1,"totalPages":1,"pageNo":0,"limit":25}})";
}

// Both saves, checked against the row; `kept` says whether the entry still holds its form.
inline void check(SessionFixture &fixture, const Entry &entry, Answers &answers,
                  const std::function<bool()> &kept)
{
    QFETCH(int, lookUp);
    QFETCH(int, posts);
    QFETCH(bool, saved);
    using namespace std::chrono_literals;
    ApiReq::timeoutDuration = 300ms;
    const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
    FakeServer &server = fixture.server();
    server.on(u"POST"_s, entry.post, {200, R"({"success":true})", "application/json", 900});
    fixture.toasts().clear();
    QVERIFY(!QCoro::waitFor(entry.save()));
    QCOMPARE(fixture.toasts().texts(), QStringList{entry.timedOut});
    QVERIFY(kept());
    const FakeServer::Request *first = server.lastRequest(u"POST"_s, entry.post);
    QVERIFY(first);

    if (lookUp == 200)
        server.onJson(u"GET"_s, entry.lookUp, 200, listed(first->body, entry.paged));
    else
        server.onJson(u"GET"_s, entry.lookUp, 502, R"({"response":"Bad gateway"})");
    server.onJson(u"POST"_s, entry.post, 200, R"({"success":true})");
    fixture.toasts().clear();
    QCOMPARE(QCoro::waitFor(entry.save()), saved);
    QCOMPARE(fixture.requestsTo(u"POST"_s, entry.post).size(), posts);
    const QList<FakeServer::Request> lookUps = fixture.requestsTo(u"GET"_s, entry.lookUp);
    QCOMPARE(lookUps.size(), 1);
    for (const auto &[key, value] : entry.narrowedBy)
        QCOMPARE(lookUps.first().query.queryItemValue(key), value);
    QCOMPARE(answers.asked.value(0).section(u" | "_s, 0, 0),
             lookUp == 200 ? entry.found : entry.checkFailed);
    if (saved)
        return;
    QVERIFY(kept());
    QVERIFY(fixture.toasts().texts().value(0).endsWith(u"nothing was sent again."_s));
}

// A save the server refused with its reason (a 422): told once, in the server's words; the
// entry keeps its form and looks nothing up.
inline void refusedOnce(SessionFixture &fixture, const Entry &entry,
                        const std::function<bool()> &kept)
{
    fixture.server().onJson(u"POST"_s, entry.post, 422,
                            R"({"success":false,"response":"Stock is locked"})");
    fixture.toasts().clear();
    QVERIFY(!QCoro::waitFor(entry.save()));
    QCOMPARE(fixture.toasts().texts(), QStringList{u"Stock is locked"_s});
    QVERIFY(kept());
    QVERIFY(fixture.requestsTo(u"GET"_s, entry.lookUp).isEmpty());
}

} // namespace unanswered_save
