#include "app/data/models/session_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Outcome of reading a stored list: the keys of the failure, or "ok".
QString readSessions(const QByteArray &text)
{
    try {
        sessionModelsFromJson(text.toStdString());
        return u"ok"_s;
    } catch (const codec::ReadError &e) {
        return u"error "_s + e.key();
    }
}

} // namespace

class TstSessionModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void writesKeysInStoredOrder()
    {
        SessionModel s;
        s.userId = u"u1"_s;
        s.name = u"User 9847012345"_s;
        s.authKey = u"k1"_s;
        QCOMPARE(QString::fromStdString(sessionModelsToJson({s})),
                 uR"([{"userId":"u1","userType":null,"name":"User 9847012345","sessionName":null,)"
                 uR"("locationName":"","businessName":"","authKey":"k1","isDefault":false,)"
                 uR"("businessId":null}])"_s);
    }

    void listWithNullOptionalsReadsBackUnchanged()
    {
        const std::string stored =
            R"([{"userId":"u1","userType":null,"name":"a","sessionName":null,"locationName":"",)"
            R"("businessName":"","authKey":"","isDefault":false,"businessId":null},)"
            R"({"userId":"u2","userType":"orvane_hrm_user","name":"9847012345",)"
            R"("sessionName":"Account 2","locationName":"","businessName":"","authKey":"0",)"
            R"("isDefault":true,"businessId":""}])";
        const QList<SessionModel> sessions = sessionModelsFromJson(stored);
        QCOMPARE(sessions.size(), 2);
        QVERIFY(!sessions[0].userType && !sessions[0].sessionName && !sessions[0].businessId);
        QCOMPARE(sessions[1].businessId, std::optional(u""_s));
        QCOMPARE(sessionModelsToJson(sessions), stored);
    }

    void unreadableList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("result");

        const QByteArray good = R"({"userId":"u1","name":"a","locationName":"",)"
                                R"("businessName":"","authKey":"k","isDefault":true})";
        auto without = [&](const char *key) {
            boost::json::object o = codec::parseObject(good.toStdString());
            o.erase(key);
            return QByteArray::fromStdString(codec::encode(boost::json::array{o}));
        };
        auto with = [&](const char *key, boost::json::value v) {
            boost::json::object o = codec::parseObject(good.toStdString());
            o[key] = std::move(v);
            return QByteArray::fromStdString(codec::encode(boost::json::array{o}));
        };

        QTest::newRow("every key")
            << QByteArray::fromStdString("[" + record_test::fixture(u"session.json"_s) + "]")
            << u"ok"_s;
        QTest::newRow("optional keys left out") << QByteArray("[" + good + "]") << u"ok"_s;
        for (const char *key :
             {"userId", "name", "locationName", "businessName", "authKey", "isDefault"})
            QTest::addRow("without %s", key)
                << without(key) << u"error [0]."_s + QLatin1StringView(key);
        QTest::newRow("isDefault as text") << with("isDefault", "true") << u"error [0].isDefault"_s;
        QTest::newRow("isDefault as number") << with("isDefault", 1) << u"error [0].isDefault"_s;
        QTest::newRow("second record broken")
            << QByteArray("[" + good + R"(,{"userId":"u2"}])") << u"error [1].name"_s;
        QTest::newRow("element not an object") << QByteArray("[1]") << u"error [0]"_s;
        QTest::newRow("object, not a list") << good << u"error "_s;
        QTest::newRow("not JSON") << QByteArray("[{") << u"error "_s;
        QTest::newRow("null text") << QByteArray("null") << u"error "_s;
        QTest::newRow("empty list") << QByteArray("[]") << u"ok"_s;
    }

    void unreadableList()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, result);
        QCOMPARE(readSessions(text), result);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstSessionModel)
#include "tst_session_model.moc"
