#include "app/data/api/services/pos_services.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TstPosServices : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;

private Q_SLOTS:
    void init() { QVERIFY(m_session.start()); }
    void cleanup() { m_session.stop(); }

    // "data" absent or null is no register, not a failure; anything but an object is unreadable.
    void openRegisterIsReadFromData_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::optional<QString>>("registerId");
        QTest::newRow("open register")
            << 200 << QByteArray(R"({"data":{"_id":"dr1"}})") << true << std::optional(u"dr1"_s);
        QTest::newRow("data null")
            << 200 << QByteArray(R"({"data":null})") << true << std::optional<QString>();
        QTest::newRow("no data") << 200 << QByteArray(R"({"success":true})") << true
                                 << std::optional<QString>();
        QTest::newRow("data a list")
            << 200 << QByteArray(R"({"data":[]})") << false << std::optional<QString>();
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"response":"down"})") << false << std::optional<QString>();
    }
    void openRegisterIsReadFromData()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(std::optional<QString>, registerId);
        m_session.server().onJson(u"GET"_s, u"dayRegister/get"_s, status, reply);

        const auto result = QCoro::waitFor(PosServices::getDayRegister());
        QCOMPARE(result.ok(), ok);
        if (ok)
            QCOMPARE(result->has_value() ? (*result)->id : std::nullopt, registerId);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"dayRegister/get"_s).size(), 1);
        // The caller decides what to show.
        QVERIFY(m_session.toasts().isEmpty());
    }

    void listKeepsTheServersOrder()
    {
        m_session.server().onJson(
            u"GET"_s, u"dayRegister"_s, 200,
            R"({"data":[{"_id":"b","openingBalance":10},{"_id":"a","addedBy":{"name":"Anil"}}]})");
        const auto list = QCoro::waitFor(PosServices::getDayRegisters());
        QVERIFY(list.ok());
        QCOMPARE(list->size(), 2);
        QCOMPARE(list->at(0).id, std::optional(u"b"_s));
        QCOMPARE(list->at(0).openingBalance, std::optional(10.0));
        QCOMPARE(list->at(1).addedBy->name, std::optional(u"Anil"_s));

        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 403, R"({"response":"No"})");
        const auto refused = QCoro::waitFor(PosServices::getDayRegisters());
        QCOMPARE(refused.kind(), api::ErrorKind::forbidden);
        QVERIFY(m_session.toasts().isEmpty());
    }

    // Each call sends the whole record: every key, in order, absent values as null.
    void writesSendTheRecord()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200,
                                  R"({"data":{"_id":"new","location":"L1"}})");
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, 200, R"({"success":true})");
        m_session.server().onJson(u"PATCH"_s, u"dayRegister"_s, 200, R"({"success":true})");
        DayRegisterModel record;
        record.id = u"dr1"_s;
        record.location = u"L1"_s;
        record.closingBalance = 1500.5;

        const auto opened = QCoro::waitFor(PosServices::openDayRegister(record));
        QVERIFY(opened.ok() && opened->has_value());
        QCOMPARE((*opened)->id, std::optional(u"new"_s));
        QVERIFY(QCoro::waitFor(PosServices::closeDayRegister(record)).ok());
        QVERIFY(QCoro::waitFor(PosServices::updateDayRegister(record)).ok());

        const QByteArray body =
            R"({"_id":"dr1","business":null,"location":"L1","startDate":null,"endDate":null,)"
            R"("openingBalance":null,"closingBalance":1500.5,"addedBy":null})";
        for (const auto &[method, path] : {std::pair(u"POST"_s, u"dayRegister/open"_s),
                                           std::pair(u"POST"_s, u"dayRegister/close"_s),
                                           std::pair(u"PATCH"_s, u"dayRegister"_s)}) {
            const QList<FakeServer::Request> sent = m_session.requestsTo(method, path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().body, body);
            QVERIFY(sent.first().rawQuery.isEmpty());
        }
        QCOMPARE(m_session.server().requests().size(), 3);
    }

    void failedWritesAreErrors()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, 409,
                                  R"({"response":"This day register is already closed"})");
        const auto closed = QCoro::waitFor(PosServices::closeDayRegister(DayRegisterModel{}));
        QCOMPARE(closed.kind(), api::ErrorKind::refused);
        QCOMPARE(closed.error().response, std::optional(u"This day register is already closed"_s));
        QVERIFY(m_session.toasts().isEmpty());
    }
};

ORVANE_TEST_MAIN(TstPosServices)
#include "tst_pos_services.moc"
