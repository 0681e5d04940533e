#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/layout/views/top_nav.h"
#include "app/modules/layout/widgets/whatsapp_status_button.h"
#include "app/session/session_state.h"
#include "platform/memory_secure_store.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/whatsapp_bot_double.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class TstWhatsappStatusButton : public QObject
{
    Q_OBJECT

    WhatsappBotDouble *m_bot = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        provided::provideBy<WhatsappBot, WhatsappBotDouble>();
    }

    void init()
    {
        m_bot = static_cast<WhatsappBotDouble *>(
            Container::put<WhatsappBotDouble>(new WhatsappBotDouble));
    }
    void cleanup() { Container::reset(); }

    // The border tells the bot's state; the large bar's badge counts the queued messages.
    void borderAndBadge_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("queued");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<int>("badge");

        const QColor green = QColor::fromRgba(0xFF3BCF88);
        const QColor orange = QColor::fromRgba(0xFFF6761A);
        const QColor red = QColor::fromRgba(0xFFEB6363);
        QTest::newRow("large, connected, three queued") << true << true << 0 << 3 << green << 3;
        QTest::newRow("large, connected, failures") << true << true << 2 << 1 << orange << 1;
        QTest::newRow("large, not connected") << true << false << 0 << 0 << red << 0;
        QTest::newRow("large, not connected with failures") << true << false << 4 << 2 << red << 2;
        QTest::newRow("small, connected, three queued") << false << true << 0 << 3 << green << 0;
        QTest::newRow("small, connected, failures") << false << true << 2 << 0 << green << 0;
        QTest::newRow("small, not connected") << false << false << 0 << 5 << red << 0;
    }

    void borderAndBadge()
    {
        QFETCH(bool, large);
        QFETCH(bool, connected);
        QFETCH(int, failed);
        QFETCH(int, queued);
        QFETCH(QColor, border);
        QFETCH(int, badge);

        WhatsappStatusButton button(large);
        QCOMPARE(button.iconName(), u"whatsapp_icon"_s);
        // It follows the bot as its state changes.
        m_bot->isConnected = connected;
        m_bot->failedMessageCount = failed;
        for (int i = 0; i < queued; ++i)
            m_bot->messageQueue.append(u"message %1"_s.arg(i));
        QCOMPARE(WhatsappStatusButton::borderColorFor(large, connected, failed), border);
        QCOMPARE(button.count(), badge);
        QVERIFY(button.grab().toImage().pixelColor(button.width() / 2, 0) == border ||
                button.grab().toImage().pixelColor(button.width() / 2, 1) == border);

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(m_bot->dialogs, 1);
    }

    // Without a registered bot the button reads "not connected".
    void noBotIsNotConnected()
    {
        Container::remove<WhatsappBotDouble>();
        WhatsappStatusButton button(true);
        QCOMPARE(button.count(), 0);
        QTest::mouseClick(&button, Qt::LeftButton);
    }

    // The top bars carry the button only while the local bot is switched on.
    void onlyWithTheLocalBot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("botOn");
        QTest::newRow("large bar, bot on") << 1400 << true;
        QTest::newRow("large bar, bot off") << 1400 << false;
        QTest::newRow("small bar, bot on") << 700 << true;
        QTest::newRow("small bar, bot off") << 700 << false;
    }

    void onlyWithTheLocalBot()
    {
        QFETCH(int, width);
        QFETCH(bool, botOn);
        SessionFixture fixture;
        QVERIFY(fixture.start());
        SessionState *session = &fixture.session();
        session->settings.update([&](SettingsModel &s) {
            s.notification.emplace();
            s.notification->whatsApp.emplace();
            s.notification->whatsApp->isBotActive = botOn;
        });
        QWidget window;
        window.resize(width, 600);
        QFrame *bar = topNav(&window, &session->scaffoldKey, &window);
        bar->setGeometry(0, 0, width, 70);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChildren<WhatsappStatusButton *>().size() == 1, botOn);
    }
};

ORVANE_TEST_MAIN(TstWhatsappStatusButton)
#include "tst_whatsapp_status_button.moc"
