#include "app/core/container.h"
#include "app/modules/testing/testing_view.h"
#include "app/routes/controller_registry.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A bot that records what it was asked to send.
class RecordingTestingBot : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"WhatsappBotController";
    QStringList sent;

    Q_INVOKABLE bool sendMessage(const QString &phone, const QString &text)
    {
        sent.append(phone + u'|' + text);
        return true;
    }
};

// What the name serves between the tests: a type nobody registers, so no bot is found.
class AbsentTestingBot : public QObject
{
public:
    static constexpr QStringView kindName = u"WhatsappBotController";
};

} // namespace

class TstTestingView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ControllerRegistry::provide(ControllerKind::of<AbsentTestingBot>());
        Container::reset();
    }

    void sendMessageGoesToTheBot()
    {
        qputenv("ORVANE_TEST_RECIPIENT_PHONE", "919800000001");
        ControllerRegistry::provide(ControllerKind::of<RecordingTestingBot>());
        auto *bot =
            static_cast<RecordingTestingBot *>(ControllerRegistry::put(u"WhatsappBotController"_s));
        TestingView view;
        QCOMPARE(view.sendButton()->text(), u"Send Message"_s);
        QCOMPARE(view.sendButton()->size(), QSize(200, 45));
        QTest::mouseClick(view.sendButton(), Qt::LeftButton);
        QCOMPARE(bot->sent, QStringList{u"919800000001|Test Message"_s});
    }

    void withoutABotNothingIsSent()
    {
        TestingView view;
        QTest::mouseClick(view.sendButton(), Qt::LeftButton);
        QVERIFY(!ControllerRegistry::isRegistered(u"WhatsappBotController"_s));
    }
};

ORVANE_TEST_MAIN(TstTestingView)
#include "tst_testing_view.moc"
