#include "app/core/provided.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/modules/testing/testing_view.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A bot that records what it was asked to send.
class RecordingTestingBot : public WhatsappBot
{
public:
    QStringList sent;

    QCoro::Task<bool> killChromiumProcess() override { co_return true; }
    void getWhatsappBotStatusDialog() override {}
    bool sendMessage(const QString &phone, const QString &text) override
    {
        sent.append(phone + u'|' + text);
        return true;
    }
};

} // namespace

class TstTestingView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { provided::provide<WhatsappBot>({}); }

    void sendMessageGoesToTheBot()
    {
        qputenv("ORVANE_TEST_RECIPIENT_PHONE", "919800000001");
        RecordingTestingBot bot;
        provided::provide<WhatsappBot>([&bot]() -> WhatsappBot * { return &bot; });
        TestingView view;
        QCOMPARE(view.sendButton()->text(), u"Send Message"_s);
        QCOMPARE(view.sendButton()->size(), QSize(200, 45));
        QTest::mouseClick(view.sendButton(), Qt::LeftButton);
        QCOMPARE(bot.sent, QStringList{u"919800000001|Test Message"_s});
    }

    // Without a bot the tap does nothing (and nothing is made to take the message).
    void withoutABotNothingIsSent()
    {
        bool asked = false;
        provided::provide<WhatsappBot>([&asked]() -> WhatsappBot * {
            asked = true;
            return nullptr;
        });
        TestingView view;
        QTest::mouseClick(view.sendButton(), Qt::LeftButton);
        QVERIFY(asked);
    }
};

ORVANE_TEST_MAIN(TstTestingView)
#include "tst_testing_view.moc"
