#include "app/core/app_config.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/whatsapp_bot/controllers/whatsapp_bot_controller.h"
#include "platform/json_preference_store.h"
#include "platform/web_automation/browser_processes.h"
#include "platform/web_automation/whatsapp_test_page.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The queue's pause, not waited: the browser's own steps are what this test is about.
QCoro::Task<> botBrowserNoPause(std::chrono::seconds)
{
    co_return;
}

} // namespace

// The bot on the system's Chromium and the automation's local page: linked by QR, an invoice PDF
// from the queue reaches the page whole, and the close handler's step leaves no browser on the
// profile. Skipped where chromium is missing.
class TstWhatsappBotBrowser : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer m_page;
    QTemporaryDir m_prefs;

    void setControl(const QJsonObject &control)
    {
        m_page.onJson(u"GET"_s, u"control"_s, 200,
                      QJsonDocument(control).toJson(QJsonDocument::Compact));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (QStandardPaths::findExecutable(u"chromium"_s).isEmpty())
            QSKIP("chromium is not installed (Debian's chromium package; scripts/setup adds it)");
        QVERIFY(m_page.start());
        m_page.on(u"GET"_s, u"web*"_s,
                  {200, whatsapp_test_page::html(u"/api/v1/"_s), "text/html; charset=utf-8"});
        m_page.onJson(u"POST"_s, u"record-file"_s, 200, "{}");
        setControl({{u"qr"_s, u"test-qr-1"_s}});
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        // The fixture's configuration, pointed at the local page.
        AppConfig config = AppConfig::current();
        config.whatsAppWebUrl = m_page.baseUrl() + u"/web"_s;
        AppConfig::setCurrent(config);
        auto store = std::make_unique<JsonPreferenceStore>(m_prefs.filePath(u"prefs.json"_s));
        store->load();
        SharedPref::useStore(std::move(store));
    }

    void linksSendsTheInvoiceAndEnds()
    {
        WhatsappBotController bot;
        bot.queue.setPause(&botBrowserNoPause);
        QTRY_COMPARE_WITH_TIMEOUT(bot.qrCode(), u"test-qr-1"_s, 60000);
        QVERIFY(!bot.isConnected());
        setControl({{u"link"_s, true}});
        QTRY_VERIFY_WITH_TIMEOUT(bot.hasClient(), 60000);
        QVERIFY(bot.isConnected());

        QByteArray pdf = "%PDF-1.4\n";
        while (pdf.size() < 20 * 1024)
            pdf += QByteArray::number(pdf.size()) + ' ';
        WhatsAppBotMessage message;
        message.id = u"inv00007"_s;
        message.message = u"Hi Ravi, your invoice INV-7"_s;
        message.type = u"file"_s;
        message.to = 919876543210;
        message.file = pdf;
        message.memeType = u"pdf"_s;
        message.fileName = u"Invoice #INV-7"_s;
        message.createdAt = QDateTime::currentDateTime();
        bot.queue.appendMessages({message});
        QCoro::waitFor(bot.queue.run());
        QVERIFY(bot.queue.messageQueue().isEmpty());
        QCOMPARE(bot.queue.failedCount(), 0);

        const FakeServer::Request *sent = m_page.lastRequest(u"POST"_s, u"record-file"_s);
        QVERIFY(sent);
        QCOMPARE(sent->query.queryItemValue(u"name"_s, QUrl::FullyDecoded),
                 u"Invoice #INV-7.pdf"_s);
        QCOMPARE(sent->query.queryItemValue(u"to"_s), u"919876543210"_s);
        QCOMPARE(QCryptographicHash::hash(sent->body, QCryptographicHash::Sha256),
                 QCryptographicHash::hash(pdf, QCryptographicHash::Sha256));

        // What the window's close handler awaits before the window goes.
        QVERIFY(QCoro::waitFor(bot.killChromiumProcess()));
        QVERIFY(browser_processes::holdingProfile(bot.sessionDir).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!bot.isConnected(), 10000);
    }
};

ORVANE_TEST_MAIN(TstWhatsappBotBrowser)
#include "tst_whatsapp_bot_browser.moc"
