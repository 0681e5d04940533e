#include "app/data/json/codec.h"
#include "app/modules/whatsapp_bot/controllers/whatsapp_message_queue.h"
#include "app/modules/whatsapp_bot/models/whatsapp_bot_messages.h"
#include "support/test_main.h"

#include <QCoroTimer>
#include <QTest>

#include <boost/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

WhatsAppBotMessage textMessage(const QString &id, qint64 to = 919876543210)
{
    WhatsAppBotMessage m;
    m.id = id;
    m.message = u"Hi Asha"_s;
    m.type = u"text"_s;
    m.to = to;
    m.createdAt = QDateTime(QDate(2026, 12, 30), QTime(9, 15, 0));
    return m;
}

WhatsAppBotMessage fileMessage(const QString &id, QByteArray bytes)
{
    WhatsAppBotMessage m = textMessage(id);
    m.type = u"file"_s;
    m.file = std::move(bytes);
    m.memeType = u"pdf"_s;
    m.fileName = u"Invoice #INV-7"_s;
    return m;
}

// What the fake client was asked to send, and what it answers: the next answers in turn (true
// once they run out), each after `gate` is open.
struct FakeClient
{
    QStringList sends;
    QList<bool> answers;
    bool gate = true;
};

QCoro::Task<bool> answered(FakeClient *client, QString record)
{
    while (!client->gate)
        co_await QCoro::sleepFor(2ms);
    client->sends.append(record);
    co_return client->answers.isEmpty() ? true : client->answers.takeFirst();
}

WhatsAppMessageQueue::Senders sendersOf(FakeClient *client)
{
    return {
        [client](QString phone, QString text) { return answered(client, phone + u": "_s + text); },
        [client](QString phone, QString caption, QByteArray bytes, QString kind, QString name) {
            return answered(
                client,
                u"%1: %2 [%3 %4, %5 bytes]"_s.arg(phone, caption, kind, name).arg(bytes.size()));
        }};
}

// The pauses asked for, in seconds; each lasts a moment, or until `held` is false.
struct Pauses
{
    QList<qint64> seconds;
    bool held = false;
};

QCoro::Task<> pausedFor(Pauses *pauses, std::chrono::seconds length)
{
    pauses->seconds.append(length.count());
    do
        co_await QCoro::sleepFor(1ms);
    while (pauses->held);
}

void instant(WhatsAppMessageQueue &queue, Pauses *pauses)
{
    queue.setPause([pauses](std::chrono::seconds s) { return pausedFor(pauses, s); });
}

QStringList statuses(const WhatsAppMessageQueue &queue)
{
    QStringList out;
    for (const WhatsAppBotMessage &m : queue.messageQueue())
        out.append(m.id + u'=' + m.satus);
    return out;
}

} // namespace

class TstWhatsAppMessageQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The record's keys in their order, "file" as bytes (an empty list for a text), and the
    // defaults of the two optional keys when read back.
    void messagesKeepTheirJsonForm()
    {
        const QString written = whatsapp_bot::whatsAppBotMessagesToJson(
            {fileMessage(u"a1b2c3d4"_s, QByteArray("\x25\x50\xff", 3)),
             textMessage(u"e5f6a7b8"_s)});
        QCOMPARE(
            written,
            uR"([{"message":"Hi Asha","type":"file","to":919876543210,"file":[37,80,255],"memeType":"pdf","failure count":0,"createdAt":"2026-12-30T09:15:00.000","satus":"pending","id":"a1b2c3d4","fileName":"Invoice #INV-7"},{"message":"Hi Asha","type":"text","to":919876543210,"file":[],"failure count":0,"createdAt":"2026-12-30T09:15:00.000","satus":"pending","id":"e5f6a7b8"}])"_s);
        const auto read = whatsapp_bot::whatsAppBotMessagesFromJson(written);
        QVERIFY(read && read->size() == 2);
        QCOMPARE(read->at(0).file, std::optional(QByteArray("\x25\x50\xff", 3)));
        QCOMPARE(read->at(1).file, std::optional(QByteArray()));
        QCOMPARE(read->at(1).createdAt, textMessage(u"x"_s).createdAt);
        QCOMPARE(read->at(1).fileName, std::nullopt);

        const auto bare = whatsapp_bot::fromJson(boost::json::parse(
            R"({"message":"m","type":"text","to":91,"file":[],"createdAt":"2026-12-30T09:15:00","id":"x"})"));
        QVERIFY(bare);
        QCOMPARE(bare->satus, u"pending"_s);
        QCOMPARE(bare->failureCount, 0);
    }

    void unreadableRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("no id") << QByteArray(
            R"({"message":"m","type":"text","to":91,"file":[],"createdAt":"2026-12-30T09:15:00"})");
        QTest::newRow("no time") << QByteArray(
            R"({"message":"m","type":"text","to":91,"file":[],"id":"x"})");
        QTest::newRow("a time that does not read") << QByteArray(
            R"({"message":"m","type":"text","to":91,"file":[],"createdAt":"30/12","id":"x"})");
        QTest::newRow("no file") << QByteArray(
            R"({"message":"m","type":"text","to":91,"createdAt":"2026-12-30T09:15:00","id":"x"})");
        QTest::newRow("a byte past 255") << QByteArray(
            R"({"message":"m","type":"file","to":91,"file":[256],"createdAt":"2026-12-30T09:15:00","id":"x"})");
        QTest::newRow("a phone as text") << QByteArray(
            R"({"message":"m","type":"text","to":"91","file":[],"createdAt":"2026-12-30T09:15:00","id":"x"})");
    }
    void unreadableRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        QVERIFY(!whatsapp_bot::fromJson(boost::json::parse(record.toStdString())));
        QVERIFY(!whatsapp_bot::whatsAppBotMessagesFromJson(u"["_s + QString::fromUtf8(record) +
                                                           u"]"_s));
    }

    // Each message waits the drawn pause before its turn and goes by its kind; sent ones leave
    // the queue. The program's own draw stays within 1 to 35 seconds.
    void eachMessageWaitsItsPause()
    {
        FakeClient client;
        Pauses pauses;
        WhatsAppMessageQueue queue(sendersOf(&client));
        instant(queue, &pauses);
        QList<int> draws{1, 35};
        queue.setDraw([&draws] { return draws.takeFirst(); });
        queue.appendMessages({textMessage(u"t1"_s), fileMessage(u"f1"_s, QByteArray(20, 'x'))});
        QCoro::waitFor(queue.run());
        QCOMPARE(pauses.seconds, (QList<qint64>{1, 35}));
        QCOMPARE(client.sends,
                 (QStringList{u"919876543210: Hi Asha"_s,
                              u"919876543210: Hi Asha [pdf Invoice #INV-7, 20 bytes]"_s}));
        QVERIFY(queue.messageQueue().isEmpty());
        QCOMPARE(queue.sentMessages, (QStringList{u"t1"_s, u"f1"_s}));
        QCOMPARE(queue.failedCount(), 0);

        WhatsAppMessageQueue drawn(sendersOf(&client));
        Pauses own;
        instant(drawn, &own);
        QList<WhatsAppBotMessage> many;
        for (int i = 0; i < 60; ++i)
            many.append(textMessage(QString::number(i)));
        drawn.appendMessages(many);
        QCoro::waitFor(drawn.run());
        QCOMPARE(own.seconds.size(), 60);
        for (qint64 s : own.seconds)
            QVERIFY2(s >= 1 && s <= 35, qPrintable(QString::number(s)));
    }

    // Failed sends stay for the next run; one already sent by id is passed over whatever its
    // status says; two failures then a success leave one failure counted.
    void failedMessagesWaitForTheNextRun()
    {
        FakeClient client;
        client.answers = {false, false, true};
        Pauses pauses;
        WhatsAppMessageQueue queue(sendersOf(&client));
        instant(queue, &pauses);
        WhatsAppBotMessage known = textMessage(u"done"_s);
        known.satus = u"failed"_s;
        queue.sentMessages.append(u"done"_s);
        queue.appendMessages({textMessage(u"m1"_s), known});
        QCoro::waitFor(queue.run());
        QCOMPARE(statuses(queue), (QStringList{u"m1=failed"_s, u"done=failed"_s}));
        QCOMPARE(queue.messageQueue().at(0).failureCount, 1);
        QCOMPARE(queue.failedCount(), 1);
        QCoro::waitFor(queue.run());
        QCOMPARE(queue.messageQueue().at(0).failureCount, 2);
        QCOMPARE(queue.failedCount(), 2);
        QCoro::waitFor(queue.run());
        QCOMPARE(statuses(queue), (QStringList{u"done=failed"_s}));
        QCOMPARE(queue.failedCount(), 1);
        QCOMPARE(client.sends.size(), 3);
    }

    // Without a client every attempt fails; an empty attachment or an unknown kind fails too,
    // never to stay "processing", and nothing is asked of the client for them.
    void unsendableMessagesFail_data()
    {
        QTest::addColumn<bool>("client");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("sends");
        QTest::newRow("no client") << false << u"text"_s << QByteArray() << 0;
        QTest::newRow("empty attachment") << true << u"file"_s << QByteArray() << 0;
        QTest::newRow("unknown kind") << true << u"voice"_s << QByteArray("x") << 0;
    }
    void unsendableMessagesFail()
    {
        QFETCH(bool, client);
        QFETCH(QString, type);
        QFETCH(QByteArray, file);
        QFETCH(int, sends);
        FakeClient fake;
        Pauses pauses;
        WhatsAppMessageQueue queue(client ? sendersOf(&fake) : WhatsAppMessageQueue::Senders{});
        instant(queue, &pauses);
        WhatsAppBotMessage m = fileMessage(u"m1"_s, file);
        m.type = type;
        queue.appendMessages({m});
        QCoro::waitFor(queue.run());
        QCOMPARE(statuses(queue), (QStringList{u"m1=failed"_s}));
        QCOMPARE(queue.failedCount(), 1);
        QCOMPARE(fake.sends.size(), sends);
    }

    // A run asked for while one works joins it: each message goes once, and what was queued
    // meanwhile goes in the same run.
    void overlappingRunsSendOnce()
    {
        FakeClient client;
        Pauses pauses;
        pauses.held = true;
        WhatsAppMessageQueue queue(sendersOf(&client));
        instant(queue, &pauses);
        queue.appendMessages({textMessage(u"m1"_s)});
        QCoro::Task<> first = queue.run();
        QTRY_COMPARE(pauses.seconds.size(), 1);
        queue.appendMessages({textMessage(u"m2"_s, 919800000000)});
        QCoro::waitFor(queue.run());
        QVERIFY(queue.isRunning());
        pauses.held = false;
        QCoro::waitFor(std::move(first));
        QCOMPARE(client.sends,
                 (QStringList{u"919876543210: Hi Asha"_s, u"919800000000: Hi Asha"_s}));
        QVERIFY(queue.messageQueue().isEmpty());
        QVERIFY(!queue.isRunning());
    }

    // The queued message is "processing" while it is sent; deleted meanwhile, the send completes
    // and nothing is written back.
    void aMessageDeletedWhileSentStaysGone()
    {
        FakeClient client;
        client.gate = false;
        Pauses pauses;
        WhatsAppMessageQueue queue(sendersOf(&client));
        instant(queue, &pauses);
        queue.appendMessages({textMessage(u"m1"_s), textMessage(u"m2"_s)});
        QCoro::Task<> running = queue.run();
        QTRY_COMPARE(statuses(queue), (QStringList{u"m1=processing"_s, u"m2=pending"_s}));
        queue.deleteHandler(0);
        client.gate = true;
        QCoro::waitFor(std::move(running));
        QCOMPARE(client.sends.size(), 2);
        QVERIFY(queue.messageQueue().isEmpty());
        QCOMPARE(queue.sentMessages, (QStringList{u"m1"_s, u"m2"_s}));
    }

    // A retry sends the queued message again whatever its status; sent, it stays listed as
    // "sent" and later runs pass it over.
    void aRetrySendsAgainAndStaysListed()
    {
        FakeClient client;
        client.answers = {false, true};
        Pauses pauses;
        WhatsAppMessageQueue queue(sendersOf(&client));
        instant(queue, &pauses);
        queue.appendMessages({textMessage(u"m1"_s)});
        QCoro::waitFor(queue.run());
        QCOMPARE(statuses(queue), (QStringList{u"m1=failed"_s}));
        QCoro::waitFor(queue.retryHandler(0));
        QCOMPARE(statuses(queue), (QStringList{u"m1=sent"_s}));
        QCOMPARE(queue.failedCount(), 0);
        QCoro::waitFor(queue.run());
        QCOMPARE(client.sends.size(), 2);
        QCoro::waitFor(queue.retryHandler(5));
        queue.deleteHandler(5);
        QCOMPARE(statuses(queue), (QStringList{u"m1=sent"_s}));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstWhatsAppMessageQueue)
#include "tst_whatsapp_message_queue.moc"
