#include "app/helpers/socket/engine_io_packet.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestEngineIoPacket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("binary");

        QTest::newRow("open") << QByteArray(R"(0{"sid":"a"})") << true << int('0')
                              << QByteArray(R"({"sid":"a"})") << false;
        QTest::newRow("close") << QByteArray("1") << true << int('1') << QByteArray() << false;
        QTest::newRow("ping") << QByteArray("2") << true << int('2') << QByteArray() << false;
        QTest::newRow("probe") << QByteArray("3probe") << true << int('3') << QByteArray("probe")
                               << false;
        QTest::newRow("message") << QByteArray(R"(42["a",1])") << true << int('4')
                                 << QByteArray(R"(2["a",1])") << false;
        QTest::newRow("empty message")
            << QByteArray("4") << true << int('4') << QByteArray() << false;
        QTest::newRow("utf-8 message")
            << QByteArray("4दुकान") << true << int('4') << QByteArray("दुकान") << false;
        QTest::newRow("upgrade") << QByteArray("5") << true << int('5') << QByteArray() << false;
        QTest::newRow("noop") << QByteArray("6") << true << int('6') << QByteArray() << false;
        QTest::newRow("base64 binary")
            << QByteArray("bAQID") << true << int('4') << QByteArray("\x01\x02\x03") << true;
        QTest::newRow("empty binary")
            << QByteArray("b") << true << int('4') << QByteArray() << true;
        QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray() << false;
        QTest::newRow("type 7") << QByteArray("7") << false << 0 << QByteArray() << false;
        QTest::newRow("letter") << QByteArray("x1") << false << 0 << QByteArray() << false;
        QTest::newRow("bad base64") << QByteArray("b!!") << false << 0 << QByteArray() << false;
    }

    void decodesRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, valid);

        const std::optional<EngineIoPacket> packet = EngineIoPacket::decode(record);
        QCOMPARE(packet.has_value(), valid);
        if (!valid)
            return;
        QTEST(int(packet->type), "type");
        QTEST(packet->data, "data");
        QTEST(packet->binary, "binary");
        QCOMPARE(packet->encode(), record);
    }

    void splitsPayloads_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Each record re-encoded, or "!" where it is malformed.
        QTest::addColumn<QList<QByteArray>>("records");

        QTest::newRow("one") << QByteArray("4hello") << QList<QByteArray>{"4hello"};
        QTest::newRow("several") << QByteArray("2\x1e"
                                               R"(42["a"])"
                                               "\x1e"
                                               "bAQID")
                                 << QList<QByteArray>{"2", R"(42["a"])", "bAQID"};
        QTest::newRow("binary after noop") << QByteArray("6\x1e"
                                                         "b/w==")
                                           << QList<QByteArray>{"6", "b/w=="};
        QTest::newRow("empty record in the middle") << QByteArray("4a\x1e\x1e"
                                                                  "4b")
                                                    << QList<QByteArray>{"4a", "!", "4b"};
        QTest::newRow("trailing separator") << QByteArray("4a\x1e") << QList<QByteArray>{"4a", "!"};
        QTest::newRow("garbage record") << QByteArray("hello\x1e"
                                                      "3")
                                        << QList<QByteArray>{"!", "3"};
    }

    void splitsPayloads()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<QByteArray>, records);

        QList<QByteArray> actual;
        QList<EngineIoPacket> valid;
        for (const std::optional<EngineIoPacket> &packet : EngineIoPacket::decodePayload(body)) {
            actual.append(packet ? packet->encode() : QByteArray("!"));
            if (packet)
                valid.append(*packet);
        }
        QCOMPARE(actual, records);
        if (!records.contains("!"))
            QCOMPARE(EngineIoPacket::encodePayload(valid), body);
    }

    void readsHandshake_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QStringList>("upgrades");
        QTest::addColumn<int>("pingInterval");
        QTest::addColumn<int>("pingTimeout");
        QTest::addColumn<qint64>("maxPayload");

        QTest::newRow("server default")
            << QByteArray(
                   R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})")
            << true << u"lv_VI97HAXpY6yYWAAAC"_s << QStringList{u"websocket"_s} << 25000 << 20000
            << qint64(1000000);
        QTest::newRow("no upgrades, no limit")
            << QByteArray(R"({"sid":"s","upgrades":[],"pingInterval":300,"pingTimeout":200})")
            << true << u"s"_s << QStringList() << 300 << 200 << qint64(0);
        QTest::newRow("timers written as decimals")
            << QByteArray(R"({"sid":"s","pingInterval":25000.0,"pingTimeout":2e4})") << true
            << u"s"_s << QStringList() << 25000 << 20000 << qint64(0);

        auto invalid = [](const char *name, const char *json) {
            QTest::newRow(name) << QByteArray(json) << false << QString() << QStringList() << 0 << 0
                                << qint64(0);
        };
        invalid("missing sid", R"({"pingInterval":1,"pingTimeout":1})");
        invalid("empty sid", R"({"sid":"","pingInterval":1,"pingTimeout":1})");
        invalid("numeric sid", R"({"sid":5,"pingInterval":1,"pingTimeout":1})");
        invalid("missing ping timeout", R"({"sid":"s","pingInterval":1})");
        invalid("zero interval", R"({"sid":"s","pingInterval":0,"pingTimeout":1})");
        invalid("negative timeout", R"({"sid":"s","pingInterval":1,"pingTimeout":-5})");
        invalid("fractional interval", R"({"sid":"s","pingInterval":1.5,"pingTimeout":1})");
        invalid("interval as text", R"({"sid":"s","pingInterval":"25000","pingTimeout":1})");
        invalid("interval beyond a timer", R"({"sid":"s","pingInterval":1e12,"pingTimeout":1})");
        invalid("upgrades not a list",
                R"({"sid":"s","upgrades":"websocket","pingInterval":1,"pingTimeout":1})");
        invalid("upgrade not a name",
                R"({"sid":"s","upgrades":[1],"pingInterval":1,"pingTimeout":1})");
        invalid("negative limit",
                R"({"sid":"s","pingInterval":1,"pingTimeout":1,"maxPayload":-1})");
        invalid("array", R"([1])");
        invalid("not JSON", R"({"sid":)");
    }

    void readsHandshake()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);

        const std::optional<EngineIoHandshake> handshake = EngineIoHandshake::parse(json);
        QCOMPARE(handshake.has_value(), valid);
        if (!valid)
            return;
        QTEST(handshake->sid, "sid");
        QTEST(handshake->upgrades, "upgrades");
        QTEST(handshake->pingInterval, "pingInterval");
        QTEST(handshake->pingTimeout, "pingTimeout");
        QTEST(handshake->maxPayload, "maxPayload");
    }
};

ORVANE_TEST_GUILESS_MAIN(TestEngineIoPacket)
#include "tst_engine_io_packet.moc"
