#include "app/core/toast_center.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/whatsapp_bot/controllers/whatsapp_bot_controller.h"
#include "app/modules/whatsapp_bot/views/whatsapp_bot_views.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/qr_code_box.h"
#include "platform/json_preference_store.h"
#include "platform/web_automation/fake_whatsapp_client.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using E = WhatsAppConnectionEvent;

namespace {

// Hands each start to the test's one fake starter, so the test reads what it was given.
class SharedStarter : public WhatsAppWebStarter
{
public:
    explicit SharedStarter(FakeWhatsAppStarter *fake)
        : m_fake(fake)
    {}
    QCoro::Task<WhatsAppStartResult> start(WhatsAppStartOptions options) override
    {
        return m_fake->start(std::move(options));
    }

private:
    FakeWhatsAppStarter *m_fake;
};

const QString manyWindows =
    u"Multiple WhatsApp windows are active, please close all windows and try again, if issue "
    "persists please clear cookies and try again"_s;

QStringList shownTexts(QWidget *root)
{
    QStringList texts;
    for (CustomText *t : root->findChildren<CustomText *>()) {
        if (t->isVisibleTo(root))
            texts.append(t->text());
    }
    return texts;
}

} // namespace

class TstWhatsappBot : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeWhatsAppStarter m_starter;
    QTemporaryDir m_prefs;
    QList<std::pair<QString, int>> m_durations;

    // Waits for the automatic start to have been asked and its loading to end (a QR code ends
    // it before the start does).
    bool settle(WhatsappBotController *bot, int starts)
    {
        return QTest::qWaitFor(
            [&] { return m_starter.starts.size() >= starts && !bot->isLoading(); }, 5000);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        auto store = std::make_unique<JsonPreferenceStore>(m_prefs.filePath(u"prefs.json"_s));
        store->load();
        SharedPref::useStore(std::move(store));
        m_starter.script = {};
        m_starter.starts.clear();
        WhatsappBotController::setStarterFactory(
            [this] { return std::unique_ptr<WhatsAppWebStarter>(new SharedStarter(&m_starter)); });
        m_durations.clear();
        connect(ToastCenter::instance(), &ToastCenter::toastRequested, this,
                [this](AlertType, const QString &text, int seconds, bool) {
                    m_durations.append({text, seconds});
                });
    }
    void cleanup()
    {
        disconnect(ToastCenter::instance(), nullptr, this, nullptr);
        SharedPref::close();
        m_fixture.reset();
    }

    // The start follows the client's events; the control-connection failure is told for 60 s
    // and listed under the connect view each time; any other failure is dropped silently.
    void startFollowsTheClient_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("errorLines");
        QTest::newRow("linked") << QString() << true
                                << QStringList{u"WhatsApp is connecting with server"_s,
                                               u"WhatsApp connected successfully"_s}
                                << 0;
        QTest::newRow("no control connection")
            << u"Exception: Websocket url not found in 30000 ms"_s << false
            << QStringList{manyWindows} << 1;
        QTest::newRow("another failure")
            << u"The page never showed its state"_s << false << QStringList{} << 0;
    }
    void startFollowsTheClient()
    {
        QFETCH(QString, error);
        QFETCH(bool, connected);
        QFETCH(QStringList, toasts);
        QFETCH(int, errorLines);
        m_starter.script.error = error;
        if (!error.isEmpty())
            m_starter.script.events = {E::initialising, E::connectingToBrowser};
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QCOMPARE(bot.isConnected(), connected);
        QCOMPARE(m_fixture->toasts().texts(), toasts);
        QCOMPARE(bot.errorMessages.size(), errorLines);
        if (errorLines) {
            QCOMPARE(bot.errorMessages.at(0), manyWindows);
            QVERIFY(m_durations.contains(std::pair(manyWindows, 60)));
            // The same failure again lists it again.
            QCoro::waitFor(bot.initWhatsappBot(false));
            QCOMPARE(bot.errorMessages.size(), 2);
        }
        const WhatsAppStartOptions &options = m_starter.starts.first();
        QVERIFY(options.phoneNumber.isEmpty());
        QVERIFY(!options.showWindow);
        QCOMPARE(QFileInfo(options.sessionFolder).fileName(), u"b1"_s);
    }

    // The session's profile is the business's own, in the program's data folder, for the user
    // alone; a business without an id starts nothing.
    void theProfileIsTheBusinesssOwn()
    {
        {
            WhatsappBotController bot;
            QVERIFY(settle(&bot, 1));
            const QFileInfo folder(bot.sessionDir);
            QVERIFY(folder.isDir());
            QVERIFY(bot.sessionDir.startsWith(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
            QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteGroup | QFileDevice::WriteOther),
                     QFileDevice::Permissions());
        }
        m_starter.starts.clear();
        m_fixture->session().business.update([](BusinessModel &b) { b.id.reset(); });
        WhatsappBotController bot;
        QTest::qWait(50);
        QVERIFY(m_starter.starts.isEmpty());
        QVERIFY(bot.sessionDir.isEmpty());
        QCOMPARE(bot.errorMessages.size(), 1);
    }

    // The stored window flag: none or true runs without a window, false gives it one; "GUI"
    // flips and stores it.
    void theWindowFlagIsStored_data()
    {
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::addColumn<bool>("headless");
        QTest::newRow("none") << std::optional<bool>() << true;
        QTest::newRow("true") << std::optional(true) << true;
        QTest::newRow("false") << std::optional(false) << false;
    }
    void theWindowFlagIsStored()
    {
        QFETCH(std::optional<bool>, stored);
        QFETCH(bool, headless);
        if (stored)
            QVERIFY(QCoro::waitFor(SharedPref::writeBool(u"isWhatsappHeadless"_s, *stored)));
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QCOMPARE(bot.isHeadless(), headless);
        QCOMPARE(m_starter.starts.first().showWindow, !headless);
        QCoro::waitFor(bot.changeHeadlessMode());
        QCOMPARE(bot.isHeadless(), !headless);
        QCOMPARE(QCoro::waitFor(SharedPref::readBool(u"isWhatsappHeadless"_s)),
                 std::optional(!headless));
    }

    // A link by code needs a number of digits only, named in the refusal; nothing starts.
    void aLinkByCodeNeedsItsNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("starts");
        QTest::newRow("empty") << QString() << u"Please enter phone number"_s << false;
        QTest::newRow("with a plus")
            << u"+919876543210"_s
            << u"Whatsapp Number takes digits only, the country code first (Eg. 91xxxxxxxxx)"_s
            << false;
        QTest::newRow("with blanks")
            << u"91 98765 43210"_s
            << u"Whatsapp Number takes digits only, the country code first (Eg. 91xxxxxxxxx)"_s
            << false;
        QTest::newRow("digits") << u"919876543210"_s << QString() << true;
    }
    void aLinkByCodeNeedsItsNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, told);
        QFETCH(bool, starts);
        m_starter.script.pairingCodes = {u"ABCD-1234"_s};
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        m_fixture->toasts().clear();
        bot.loginMethod = u"Code"_s;
        bot.phoneNumberController = number;
        QCoro::waitFor(bot.initWhatsappBot(false));
        QCOMPARE(m_starter.starts.size(), starts ? 2 : 1);
        if (!told.isEmpty())
            QVERIFY2(m_fixture->toasts().texts().contains(told),
                     qPrintable(m_fixture->toasts().texts().join(u" | "_s)));
        if (starts) {
            QCOMPARE(m_starter.starts.last().phoneNumber, number);
            QCOMPARE(bot.linkCode(), u"ABCD-1234"_s);
        }
    }

    // Queued messages go through the client; direct sends say so; a dropped link is told.
    void sendsGoThroughTheClient()
    {
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QTRY_VERIFY(bot.hasClient());
        QVERIFY(bot.isConnected());
        QVERIFY(m_starter.lastClient);
        FakeWhatsAppClient *client = m_starter.lastClient;
        QVERIFY(WhatsAppBotQueue::instance() == &bot.queue);
        bot.queue.setPause([](std::chrono::seconds) -> QCoro::Task<> { co_return; });
        WhatsAppBotMessage m;
        m.id = u"a1"_s;
        m.message = u"Hi"_s;
        m.type = u"file"_s;
        m.to = 919876543210;
        m.file = QByteArray(2048, 'p');
        m.memeType = u"pdf"_s;
        m.fileName = u"Invoice #INV-7"_s;
        m.createdAt = QDateTime::currentDateTime();
        bot.queue.appendMessages({m});
        QCOMPARE(bot.messageQueue(), QList<QString>{u"a1"_s});
        QCoro::waitFor(bot.queue.run());
        QCOMPARE(client->sent.size(), 1);
        QCOMPARE(client->sent.first().kind, WhatsAppFileKind::pdf);
        // The customer's phone knows the document for a PDF by its name.
        QCOMPARE(client->sent.first().fileName, u"Invoice #INV-7.pdf"_s);
        QCOMPARE(client->sent.first().bytes.size(), 2048);
        QVERIFY(bot.messageQueue().isEmpty());
        QVERIFY(m_fixture->toasts().texts().contains(u"Message sent successfully"_s));

        client->sendFailures = {u"Not delivered"_s};
        QVERIFY(!QCoro::waitFor(bot.sendTextMessage(u"919876543210"_s, u"Hello"_s)));
        QVERIFY(QCoro::waitFor(bot.sendTextMessage(u"919876543210"_s, u"Hello"_s)));
        QVERIFY(
            m_fixture->toasts().texts().contains(u"Message sent successfully to 919876543210"_s));
        client->report(E::disconnected);
        QVERIFY(!bot.isConnected());
        QVERIFY(m_fixture->toasts().texts().contains(u"WhatsApp disconnected"_s));
    }

    // The link ended elsewhere (the phone removed this device, or WhatsApp logged it out):
    // the top bar no longer shows the bot as online.
    void lostLinkIsNotOnline_data()
    {
        QTest::addColumn<E>("event");
        QTest::newRow("unlinked from the phone") << E::authenticationRequired;
        QTest::newRow("logged out") << E::loggedOut;
    }

    void lostLinkIsNotOnline()
    {
        QFETCH(E, event);
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QTRY_VERIFY(bot.hasClient());
        QVERIFY(bot.isConnected());
        QVERIFY(m_starter.lastClient);
        m_starter.lastClient->report(event);
        QVERIFY(!bot.isConnected());
    }

    // Without a client nothing is sent and nothing is said.
    void noClientSendsNothing()
    {
        m_starter.script.error = u"The page never showed its state"_s;
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(bot.sendTextMessage(u"919876543210"_s, u"Hello"_s)));
        QVERIFY(!bot.sendMessage(u"919876543210"_s, u"Hello"_s));
        QVERIFY(m_fixture->toasts().isEmpty());
    }

    // "Logout" closes the browser and deletes the linked session; the dialog then shows the
    // connect view with the last QR code.
    void logoutClearsTheLink()
    {
        m_starter.script.qrCodes = {u"test-qr-1"_s};
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QFile marker(bot.sessionDir + u"/Cookies"_s);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // Connected comes before the start hands its client over.
        QTRY_VERIFY(bot.hasClient());
        QPointer<FakeWhatsAppClient> client = m_starter.lastClient;
        const int ended = m_starter.linksEnded();
        QCoro::waitFor(bot.logoutHandler(true));
        QVERIFY(!client || client->logoutCalls == 1);
        // WhatsApp itself was told: the phone no longer lists this device.
        QCOMPARE(m_starter.linksEnded(), ended + 1);
        QVERIFY(!QFileInfo::exists(bot.sessionDir + u"/Cookies"_s));
        QVERIFY(!bot.isConnected());
        QCOMPARE(bot.qrCode(), u"test-qr-1"_s);
        // Twice is harmless.
        QCoro::waitFor(bot.logoutHandler(false));
        QVERIFY(!bot.isLoading());
    }

    // Closing the bot (the session's end) closes the browser and keeps the link, in WhatsApp
    // as in the folder.
    void closingKeepsTheLink()
    {
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QTRY_VERIFY(bot.hasClient());
        QFile marker(bot.sessionDir + u"/Cookies"_s);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const int ended = m_starter.linksEnded();
        QCoro::waitFor(bot.logoutHandler(false));
        QCOMPARE(m_starter.linksEnded(), ended);
        QVERIFY(QFileInfo::exists(marker.fileName()));
        QVERIFY(!bot.isConnected());
    }

    // The dialog follows the bot: loading, the connect view with its QR code, the queue with
    // its retry and delete for a message that failed or waited past two minutes.
    void theDialogFollowsTheBot()
    {
        m_starter.script.events = {E::initialising, E::waitingForLogin};
        m_starter.script.qrCodes = {u"test-qr-1"_s};
        m_starter.script.error = u"The page never showed its state"_s;
        QWidget window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WhatsappBotController bot;
        bot.isLoading = true;
        QPointer<CustomDialogue> dialog = whatsapp_bot::showStatusDialog(&bot, &window);
        QVERIFY(dialog);
        auto *loading = dialog->findChild<CustomLoading *>();
        QTRY_VERIFY(loading && loading->isVisible());
        QVERIFY(settle(&bot, 1));
        QTRY_VERIFY(dialog->findChild<QWidget *>(u"whatsappBotAdd"_s)->isVisible());
        auto *qr = dialog->findChild<QrCodeBox *>(u"whatsappQr"_s);
        QVERIFY(qr && qr->hasCode());
        QCOMPARE(qr->text(), u"test-qr-1"_s);
        QTRY_VERIFY(shownTexts(dialog).contains(u"Login With QR / Code"_s));
        QVERIFY(shownTexts(dialog).contains(u"GUI"_s));

        bot.isConnected = true;
        QWidget *connected = dialog->findChild<QWidget *>(u"whatsappBotConnected"_s);
        QTRY_VERIFY(connected->isVisible());
        QVERIFY(shownTexts(connected).contains(u"No Pending Messages"_s));
        WhatsAppBotMessage fresh;
        fresh.id = u"new"_s;
        fresh.type = u"text"_s;
        fresh.message = u"Hello there"_s;
        fresh.to = 919876543210;
        fresh.createdAt = QDateTime::currentDateTime().addSecs(-60);
        WhatsAppBotMessage stale = fresh;
        stale.id = u"old"_s;
        stale.type = u"file"_s;
        stale.memeType = u"image"_s;
        stale.createdAt = QDateTime::currentDateTime().addSecs(-125);
        bot.queue.messageQueue.assign({fresh, stale});
        QTRY_VERIFY(connected->findChild<QWidget *>(u"whatsappQueue"_s) &&
                    connected->findChild<QWidget *>(u"whatsappQueue"_s)->isVisible());
        const QStringList texts = shownTexts(connected);
        for (const QString &expected : {u"S/N"_s, u"Date"_s, u"To"_s, u"Message"_s, u"Status"_s,
                                        u"Hello there"_s, u"IMAGE"_s, u"PENDING"_s})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        QCOMPARE(connected->findChildren<QWidget *>(u"whatsappRetry"_s).size(), 1);
        QTest::mouseClick(connected->findChildren<QWidget *>(u"whatsappDelete"_s).first(),
                          Qt::LeftButton);
        QTRY_COMPARE(bot.queue.messageQueue().size(), 1);
        QCOMPARE(bot.queue.messageQueue().first().id, u"new"_s);
        QTest::qWait(50);
        look_test::saveScreenshot(&window, u"whatsapp-bot-connected"_s);
        dialog->close();
    }

    // The dialog's two views in both themes and both window classes: what each shows fits
    // and is there to be read.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_starter.script.events = {E::initialising, E::waitingForLogin};
        m_starter.script.qrCodes = {u"test-qr-1"_s};
        m_starter.script.error = u"The page never showed its state"_s;
        QWidget window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QPointer<CustomDialogue> dialog = whatsapp_bot::showStatusDialog(&bot, &window);
        QVERIFY(dialog);
        QTRY_VERIFY(shownTexts(dialog).contains(u"Login With QR / Code"_s));
        QString missing = look_test::missingFrom(dialog, {u"Login With QR / Code"_s, u"GUI"_s},
                                                 {u"whatsappQr"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The dialog stays inside the window it belongs to.
        QVERIFY(dialog->frameGeometry().width() <= size.width());
        const QString name =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QTest::qWait(50);
        look_test::saveScreenshot(dialog, u"whatsapp-bot-connect-"_s + name);

        bot.isConnected = true;
        WhatsAppBotMessage waiting;
        waiting.id = u"w1"_s;
        waiting.type = u"text"_s;
        waiting.message = u"Hello there"_s;
        waiting.to = 919876543210;
        waiting.createdAt = QDateTime::currentDateTime().addSecs(-125);
        bot.queue.messageQueue.assign({waiting});
        QWidget *connected = dialog->findChild<QWidget *>(u"whatsappBotConnected"_s);
        QTRY_VERIFY(connected && connected->isVisible());
        QTRY_VERIFY(shownTexts(connected).contains(u"Hello there"_s));
        missing = look_test::missingFrom(connected, {u"S/N"_s, u"Status"_s, u"Hello there"_s},
                                         {u"whatsappRetry"_s, u"whatsappDelete"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Retry and delete are told apart by their icons alone: each must be one that exists.
        for (const QString &name : {u"whatsappRetry"_s, u"whatsappDelete"_s}) {
            const auto *button = connected->findChild<IconButtonV2 *>(name);
            QVERIFY(button);
            QVERIFY2(QFile::exists(button->options().icon), qPrintable(button->options().icon));
        }
        QTest::qWait(50);
        look_test::saveScreenshot(dialog, u"whatsapp-bot-connected-"_s + name);
        dialog->close();
    }

    // A link by code: the number's field, read-only once the code shows, the code in its line;
    // a long press on "Re-Connect" repairs and leaves the bot stopped.
    void theConnectViewLinksByCode()
    {
        m_starter.script.events = {E::initialising, E::waitingForLogin};
        m_starter.script.error = u"The page never showed its state"_s;
        QWidget window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WhatsappBotController bot;
        QVERIFY(settle(&bot, 1));
        QPointer<CustomDialogue> dialog = whatsapp_bot::showStatusDialog(&bot, &window);
        QTRY_VERIFY(shownTexts(dialog).contains(u"Login With QR / Code"_s));
        QVERIFY(shownTexts(dialog).contains(u"QR Code Will Appear Here"_s));
        bot.loginMethod = u"Code"_s;
        auto *form = dialog->findChild<FormView *>(u"whatsappNumberForm"_s);
        QTRY_VERIFY((form = dialog->findChild<FormView *>(u"whatsappNumberForm"_s)));
        QVERIFY(form->inputOf(&bot.phoneNumberController)->isEnabled());
        bot.linkCode = u"ABCD-1234"_s;
        QTRY_VERIFY(shownTexts(dialog).contains(u"Your Device Link Code is"_s));
        QVERIFY(shownTexts(dialog).contains(u"ABCD-1234"_s));
        form = dialog->findChild<FormView *>(u"whatsappNumberForm"_s);
        QVERIFY(form && !form->inputOf(&bot.phoneNumberController)->isEnabled());
        look_test::saveScreenshot(&window, u"whatsapp-bot-link-by-code"_s);

        m_starter.starts.clear();
        QPointer<QWidget> again = dialog->findChild<QWidget *>(u"whatsappReconnect"_s);
        QVERIFY(again);
        QTest::mousePress(again, Qt::LeftButton);
        QTest::qWait(700);
        // The hold repairs at once; the view it stood in is made again.
        if (again)
            QTest::mouseRelease(again, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_fixture->toasts().texts().contains(u"Cache repaired successfully"_s), 8000);
        QVERIFY(m_starter.starts.isEmpty());
        dialog->close();
    }
};

ORVANE_TEST_MAIN(TstWhatsappBot)
#include "tst_whatsapp_bot.moc"
