#include "app/helpers/socket/socket_io_packet.h"
#include "support/test_main.h"

#include <QTest>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QByteArray json(const boost::json::value &value)
{
    if (value.is_null())
        return {};
    return QByteArray::fromStdString(boost::json::serialize(value));
}

} // namespace

class TestSocketIoPacket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesValidPackets_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("nsp");
        QTest::addColumn<qint64>("id"); // -1: none
        QTest::addColumn<int>("attachments");
        QTest::addColumn<QByteArray>("data"); // as re-serialised; empty: none

        auto row = [](const char *name, const char *text, char type, const QString &nsp, qint64 id,
                      int attachments, const char *data) {
            QTest::newRow(name) << QByteArray(text) << int(type) << nsp << id << attachments
                                << QByteArray(data);
        };
        const QString root = u"/"_s;
        const QString admin = u"/admin"_s;
        row("connect request", "0", '0', root, -1, 0, "");
        row("connect answer", R"(0{"sid":"oSO0OpakMV_3jnilAAAA"})", '0', root, -1, 0,
            R"({"sid":"oSO0OpakMV_3jnilAAAA"})");
        row("connect, namespace", R"(0/admin,{"sid":"x"})", '0', admin, -1, 0, R"({"sid":"x"})");
        row("disconnect", "1", '1', root, -1, 0, "");
        row("disconnect, namespace", "1/admin,", '1', admin, -1, 0, "");
        row("event", R"(2["newNotification",{"title":"t"}])", '2', root, -1, 0,
            R"(["newNotification",{"title":"t"}])");
        row("event, numeric name", "2[5,1]", '2', root, -1, 0, "[5,1]");
        row("event, ack id", R"(212["a"])", '2', root, 12, 0, R"(["a"])");
        row("event, namespace and ack id", R"(2/admin,456["project:delete",123])", '2', admin, 456,
            0, R"(["project:delete",123])");
        row("ack", R"(3/admin,456[])", '3', admin, 456, 0, "[]");
        row("connect error, object", R"(4{"message":"unauthorized"})", '4', root, -1, 0,
            R"({"message":"unauthorized"})");
        row("connect error, text", R"(4"unauthorized")", '4', root, -1, 0, R"("unauthorized")");
        row("binary event", R"(51-["picture",{"_placeholder":true,"num":0}])", '5', root, -1, 1,
            R"(["picture",{"_placeholder":true,"num":0}])");
        row("binary ack", R"(62-/admin,7[{"_placeholder":true,"num":0}])", '6', admin, 7, 2,
            R"([{"_placeholder":true,"num":0}])");
        row("unicode", R"(2["दुकान","₹ 250"])", '2', root, -1, 0, R"(["दुकान","₹ 250"])");
    }

    void decodesValidPackets()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, id);

        QString error;
        const std::optional<SocketIoPacket> packet = SocketIoPacket::decode(text, &error);
        QVERIFY2(packet, qPrintable(error));
        QTEST(int(packet->type), "type");
        QTEST(packet->nsp, "nsp");
        QCOMPARE(packet->id.value_or(-1), id);
        QTEST(packet->attachments, "attachments");
        QTEST(json(packet->data), "data");
        // Our encoder writes the same grammar back.
        QCOMPARE(packet->encode(), text);
    }

    void rejectsMalformedPackets_data()
    {
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown type") << QByteArray("7");
        QTest::newRow("letter") << QByteArray(R"(x["a"])");
        QTest::newRow("event without payload") << QByteArray("2");
        QTest::newRow("event, empty list") << QByteArray("2[]");
        QTest::newRow("event, object") << QByteArray(R"(2{"a":1})");
        QTest::newRow("event, null name") << QByteArray("2[null]");
        QTest::newRow("event, object name") << QByteArray(R"(2[{}])");
        QTest::newRow("event, cut JSON") << QByteArray(R"(2["a",)");
        QTest::newRow("event, trailing text") << QByteArray(R"(2["a"]x)");
        QTest::newRow("ack without payload") << QByteArray("3/admin,1");
        QTest::newRow("ack, object") << QByteArray("3{}");
        QTest::newRow("connect, list") << QByteArray("0[]");
        QTest::newRow("disconnect with payload") << QByteArray(R"(1{"a":1})");
        QTest::newRow("connect error, list") << QByteArray("4[1]");
        QTest::newRow("binary, no count") << QByteArray(R"(5["a"])");
        QTest::newRow("binary, no dash") << QByteArray(R"(51["a"])");
        QTest::newRow("binary, huge count") << QByteArray(R"(599999999999-["a"])");
        QTest::newRow("id past JavaScript precision") << QByteArray(R"(21234567890123456["a"])");
        QTest::newRow("number past the double range") << QByteArray(R"(2["a",{"n":[1e400]}])");
        QTest::newRow("nesting too deep")
            << (QByteArray(R"(2["a",)") + QByteArray(200, '[') + QByteArray(200, ']') + "]");
    }

    void rejectsMalformedPackets()
    {
        QFETCH(QByteArray, text);
        QString error;
        QVERIFY(!SocketIoPacket::decode(text, &error));
        QVERIFY(!error.isEmpty());
    }

    void encodesOutgoingPackets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("nsp");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("connect") << int('0') << u"/"_s << QByteArray() << QByteArray("0");
        QTest::newRow("disconnect") << int('1') << u"/"_s << QByteArray() << QByteArray("1");
        QTest::newRow("event") << int('2') << u"/"_s
                               << QByteArray(R"(["joinRoom","shop-1",{"a":true}])")
                               << QByteArray(R"(2["joinRoom","shop-1",{"a":true}])");
        QTest::newRow("event, namespace")
            << int('2') << u"/admin"_s << QByteArray(R"(["x"])") << QByteArray(R"(2/admin,["x"])");
        // Escaped the ordinary way: moc misreads backslashes inside raw strings.
        QTest::newRow("text with quotes")
            << int('2') << u"/"_s << QByteArray("[\"note\",\"say \\\"hi\\\"\\n\"]")
            << QByteArray("2[\"note\",\"say \\\"hi\\\"\\n\"]");
        // Written as JSON.stringify writes it; Boost alone would write "Infinity".
        QTest::newRow("number that is not finite")
            << int('2') << u"/"_s << QByteArray(R"(["x",{"n":1e400,"m":[2.5]}])")
            << QByteArray(R"(2["x",{"n":null,"m":[2.5E0]}])");
    }

    void encodesOutgoingPackets()
    {
        QFETCH(int, type);
        QFETCH(QString, nsp);
        QFETCH(QByteArray, data);

        SocketIoPacket packet;
        packet.type = SocketIoPacket::Type(type);
        packet.nsp = nsp;
        if (!data.isEmpty())
            packet.data = boost::json::parse(data.toStdString());
        QTEST(packet.encode(), "text");
    }
};

ORVANE_TEST_GUILESS_MAIN(TestSocketIoPacket)
#include "tst_socket_io_packet.moc"
