#include "platform/web_automation/browser_processes.h"
#include "platform/web_automation/chromium_whatsapp_client.h"
#include "platform/web_automation/web_automation_log.h"
#include "platform/web_automation/whatsapp_web_client.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "whatsapp_test_page.h"

#include "app/utils/log.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Event = WhatsAppConnectionEvent;

// What one start reported through its callbacks.
struct WhatsAppStartRecord
{
    QList<Event> events;
    QStringList qrCodes;
    QStringList pairingCodes;
};

// The log as written from `from` on (the file outlives a run).
QString waLogText(qint64 from)
{
    QFile file(logDirectory() + u"/app_log.txt"_s);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::min(from, file.size())))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A process whose command line names a profile, as a browser's does: a shell that sleeps
// (ignoring SIGTERM when asked, as a hung browser would).
// With `retitled` the flag is one word of a blank-separated line, as on a Chromium helper that
// rewrote its command line.
QProcess *waProfileHolder(const QString &profile, bool ignoresTerm, QObject *parent,
                          bool retitled = false)
{
    auto *process = new QProcess(parent);
    const QString loop = u"while :; do sleep 0.1; done"_s;
    const QString flag = u"--user-data-dir="_s + profile;
    // The shell keeps the flag as its $1, on its command line as a browser's.
    process->start(u"/bin/sh"_s,
                   {u"-c"_s, ignoresTerm ? u"trap '' TERM; "_s + loop : loop, u"sh"_s,
                    retitled ? u"chromium --type=renderer "_s + flag + u" --lang=en"_s : flag});
    process->waitForStarted();
    return process;
}

} // namespace

class TestWhatsAppWebClient : public QObject
{
    Q_OBJECT

    QString m_chromium;
    FakeServer m_server;
    QTemporaryDir m_root;

    QString webAppUrl() const { return m_server.baseUrl() + u"/web"_s; }

    void setControl(const QJsonObject &control)
    {
        m_server.onJson(u"GET"_s, u"control"_s, 200,
                        QJsonDocument(control).toJson(QJsonDocument::Compact));
    }

    QList<QJsonObject> records(const QString &kind) const
    {
        QList<QJsonObject> found;
        for (const FakeServer::Request &request : m_server.requests()) {
            if (request.method != u"POST"_s || request.path != u"/api/v1/record"_s)
                continue;
            const QJsonObject record = QJsonDocument::fromJson(request.body).object();
            if (record.value(u"kind"_s).toString() == kind)
                found << record;
        }
        return found;
    }

    QList<FakeServer::Request> fileRecords() const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &request : m_server.requests())
            if (request.path == u"/api/v1/record-file"_s)
                found << request;
        return found;
    }

    WhatsAppStartOptions options(const QString &profile, WhatsAppStartRecord *record)
    {
        WhatsAppStartOptions o;
        o.browserExecutable = m_chromium;
        o.sessionFolder = m_root.filePath(profile);
        o.webAppUrl = webAppUrl();
        o.temporaryFolder = m_root.filePath(u"sending"_s);
        o.elementTimeout = 10s;
        o.onEvent = [record](Event e) { record->events << e; };
        o.onQrCode = [record](const QString &code) { record->qrCodes << code; };
        o.onPairingCode = [record](const QString &code) { record->pairingCodes << code; };
        return o;
    }

    // Disconnect, dispose and log out, each twice, in the order the bot ends a session.
    static void endTwice(WhatsAppWebClient &client)
    {
        for (int round = 0; round < 2; ++round) {
            QCoro::waitFor(client.disconnect());
            QCoro::waitFor(client.dispose());
            QCoro::waitFor(client.logout());
        }
        QVERIFY(!client.isConnected());
    }

    bool needsChromium() { return !m_chromium.isEmpty(); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_root.isValid());
        m_chromium = QStandardPaths::findExecutable(u"chromium"_s);
        QVERIFY(m_server.start());
        m_server.on(u"GET"_s, u"web*"_s,
                    {200, whatsapp_test_page::html(u"/api/v1/"_s), "text/html; charset=utf-8"});
        m_server.onJson(u"POST"_s, u"record"_s, 200, "{}");
        m_server.onJson(u"POST"_s, u"record-file"_s, 200, "{}");
        setControl({});
    }

    void init() { web_automation_log::setEnabled(true); }

    // A failed check returns early: no browser of it may outlive the test.
    void cleanup()
    {
        const QStringList profiles =
            QDir(m_root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &profile : profiles)
            QCoro::waitFor(browser_processes::endHoldingProfile(m_root.filePath(profile), 1s));
    }
    void cleanupTestCase() { web_automation_log::setEnabled(false); }

    // A fresh profile is linked by QR code, the codes rotating; then a text and a file go out,
    // the page records them, and the session ends leaving no process on the profile.
    void linksByQrSendsAndEnds()
    {
        if (!needsChromium())
            QSKIP("chromium is not installed (Debian's chromium package; scripts/setup adds it)");
        const qint64 logStart = QFileInfo(logDirectory() + u"/app_log.txt"_s).size();
        const QString profile = m_root.filePath(u"linked"_s);
        QProcess *other = waProfileHolder(m_root.filePath(u"someone-else"_s), false, this);

        setControl({{u"qr"_s, u"test-qr-1"_s}});
        WhatsAppStartRecord record;
        ChromiumWhatsAppStarter starter;
        QCoro::Task<WhatsAppStartResult> starting = starter.start(options(u"linked"_s, &record));
        QTRY_COMPARE_WITH_TIMEOUT(record.qrCodes, QStringList{u"test-qr-1"_s}, 60000);
        const QList<Event> beforeScan{Event::initialising, Event::connectingToBrowser,
                                      Event::connectingToWhatsApp, Event::waitingForLogin,
                                      Event::waitingForQrScan};
        QCOMPARE(record.events, beforeScan);

        setControl({{u"qr"_s, u"test-qr-2"_s}});
        QTRY_COMPARE_WITH_TIMEOUT(record.qrCodes, (QStringList{u"test-qr-1"_s, u"test-qr-2"_s}),
                                  20000);
        setControl({{u"link"_s, true}});
        WhatsAppStartResult started = QCoro::waitFor(std::move(starting));
        QVERIFY2(started.client, qPrintable(started.error));
        QVERIFY(started.client->isConnected());
        QCOMPARE(record.events.mid(beforeScan.size()),
                 (QList<Event>{Event::authenticated, Event::connecting, Event::connected}));

        const WhatsAppResult text =
            QCoro::waitFor(started.client->sendText(u"919876543210"_s, u"Hello"_s));
        QVERIFY2(text.ok(), qPrintable(text.error));
        const QList<QJsonObject> texts = records(u"text"_s);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].value(u"to"_s).toString(), u"919876543210"_s);
        QCOMPARE(texts[0].value(u"text"_s).toString(), u"Hello"_s);

        QByteArray pdf = "%PDF-1.4\n";
        while (pdf.size() < 20 * 1024)
            pdf += QByteArray::number(pdf.size()) + ' ';
        const WhatsAppResult file = QCoro::waitFor(
            started.client->sendFile(u"919876543210"_s, u"Your invoice"_s, pdf,
                                     u"Invoice #INV-7.pdf"_s, WhatsAppFileKind::pdf));
        QVERIFY2(file.ok(), qPrintable(file.error));
        const QList<FakeServer::Request> files = fileRecords();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files[0].query.queryItemValue(u"name"_s, QUrl::FullyDecoded),
                 u"Invoice #INV-7.pdf"_s);
        QCOMPARE(files[0].query.queryItemValue(u"to"_s), u"919876543210"_s);
        QCOMPARE(files[0].query.queryItemValue(u"caption"_s, QUrl::FullyDecoded),
                 u"Your invoice"_s);
        QCOMPARE(QCryptographicHash::hash(files[0].body, QCryptographicHash::Sha256).toHex(),
                 QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex());
        // The private copy the page read is gone.
        QVERIFY(QDir(m_root.filePath(u"sending"_s))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());

        endTwice(*started.client);
        QVERIFY(browser_processes::holdingProfile(profile).isEmpty());
        QVERIFY(!QFileInfo(QDir(profile).filePath(u"SingletonLock"_s)).isSymLink());
        QCOMPARE(record.events.last(), Event::disconnected);
        // A process on another profile is not ours to end.
        QCOMPARE(other->state(), QProcess::Running);
        other->kill();
        other->waitForFinished();

        // The log has the protocol's lines, none of the secrets.
        // Entries are written in call order: once this one is on disk, so are the client's.
        writeLog(u"flush"_s).waitForFinished();
        const QString log = waLogText(logStart);
        QVERIFY(log.contains(u"DevTools listening on ws://"_s));
        QVERIFY(log.contains(u"Runtime.bindingCalled"_s));
        for (const QString &secret :
             {u"919876543210"_s, u"Hello"_s, u"test-qr-1"_s, u"test-qr-2"_s, u"Your invoice"_s})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    // The profile keeps the link: no QR code the second time. Bad input is refused before the
    // page is touched, a page without the expected element fails naming it, and a logout
    // brings the login back.
    void linkedProfileStartsWithoutQr()
    {
        if (!needsChromium())
            QSKIP("chromium is not installed (Debian's chromium package; scripts/setup adds it)");
        setControl({{u"qr"_s, u"test-qr-3"_s}});
        WhatsAppStartRecord record;
        ChromiumWhatsAppStarter starter;
        WhatsAppStartOptions o = options(u"linked"_s, &record);
        o.elementTimeout = 2s;
        WhatsAppStartResult started = QCoro::waitFor(starter.start(o));
        QVERIFY2(started.client, qPrintable(started.error));
        QVERIFY(record.qrCodes.isEmpty());
        QVERIFY(!record.events.contains(Event::waitingForLogin));
        QCOMPARE(record.events.last(), Event::connected);

        m_server.clearRequests();
        WhatsAppWebClient &client = *started.client;
        for (const QString &phone : {u"+919876543210"_s, u"91 98765 43210"_s, u""_s}) {
            const WhatsAppResult refused = QCoro::waitFor(client.sendText(phone, u"Hi"_s));
            QVERIFY(refused.error.contains(u"\"%1\""_s.arg(phone)));
        }
        const WhatsAppResult empty =
            QCoro::waitFor(client.sendFile(u"919876543210"_s, QString(), QByteArray(),
                                           u"Invoice #INV-8.pdf"_s, WhatsAppFileKind::pdf));
        QVERIFY(empty.error.contains(u"\"Invoice #INV-8.pdf\" is empty"_s));
        // Nothing reached the page: no chat was opened for any of them.
        QVERIFY(std::none_of(
            m_server.requests().begin(), m_server.requests().end(),
            [](const FakeServer::Request &r) { return r.path.contains(u"web/send"_s); }));

        const WhatsAppResult missing = QCoro::waitFor(client.sendText(u"910000000000"_s, u"Hi"_s));
        QVERIFY2(missing.error.contains(u"message box"_s), qPrintable(missing.error));
        QVERIFY(client.isConnected());

        setControl({{u"qr"_s, u"test-qr-3"_s}});
        QCoro::waitFor(client.logout());
        QCOMPARE(record.events.last(), Event::loggedOut);
        QVERIFY(!record.events.contains(Event::authenticationRequired));
        endTwice(client);
        QVERIFY(browser_processes::holdingProfile(o.sessionFolder).isEmpty());
    }

    // With a phone number the page's pairing code reaches the callback, and a new code is told.
    void pairingCodeForPhone()
    {
        if (!needsChromium())
            QSKIP("chromium is not installed (Debian's chromium package; scripts/setup adds it)");
        m_server.clearRequests();
        const qint64 logStart = QFileInfo(logDirectory() + u"/app_log.txt"_s).size();
        setControl({{u"qr"_s, u"test-qr-1"_s}, {u"code"_s, u"ABCD-1234"_s}});
        WhatsAppStartRecord record;
        ChromiumWhatsAppStarter starter;
        WhatsAppStartOptions o = options(u"by-code"_s, &record);
        o.phoneNumber = u"919876543210"_s;
        QCoro::Task<WhatsAppStartResult> starting = starter.start(o);
        QTRY_COMPARE_WITH_TIMEOUT(record.pairingCodes, QStringList{u"ABCD-1234"_s}, 60000);
        QCOMPARE(record.events, (QList<Event>{Event::initialising, Event::connectingToBrowser,
                                              Event::connectingToWhatsApp, Event::waitingForLogin,
                                              Event::waitingForPhoneLink}));
        QVERIFY(record.qrCodes.isEmpty());
        const QList<QJsonObject> asked = records(u"pairing"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].value(u"phone"_s).toString(), u"919876543210"_s);

        setControl({{u"qr"_s, u"test-qr-1"_s}, {u"code"_s, u"EFGH-5678"_s}});
        QTRY_COMPARE_WITH_TIMEOUT(record.pairingCodes,
                                  (QStringList{u"ABCD-1234"_s, u"EFGH-5678"_s}), 20000);
        QCOMPARE(record.events.last(), Event::pairingCodeChanged);

        setControl({{u"link"_s, true}});
        WhatsAppStartResult started = QCoro::waitFor(std::move(starting));
        QVERIFY2(started.client, qPrintable(started.error));
        QCOMPARE(record.events.last(), Event::connected);

        // The browser goes away behind the client's back: it says so once, and ending it then
        // is still quiet.
        QCoro::waitFor(browser_processes::endHoldingProfile(o.sessionFolder, 1s));
        QTRY_VERIFY_WITH_TIMEOUT(!started.client->isConnected(), 10000);
        QCOMPARE(record.events.last(), Event::disconnected);
        const WhatsAppResult gone =
            QCoro::waitFor(started.client->sendText(u"919876543210"_s, u"Hi"_s));
        QVERIFY(!gone.ok());
        endTwice(*started.client);
        QCOMPARE(record.events.count(Event::disconnected), 1);
        QVERIFY(browser_processes::holdingProfile(o.sessionFolder).isEmpty());

        writeLog(u"flush"_s).waitForFinished();
        const QString log = waLogText(logStart);
        QVERIFY(log.contains(u"Runtime.bindingCalled"_s));
        for (const QString &secret :
             {u"919876543210"_s, u"test-qr-1"_s, u"ABCD-1234"_s, u"EFGH-5678"_s})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    // A browser that never announces its control connection: the start fails with the text the
    // bot looks for, and the browser is ended.
    void browserWithoutControlConnection()
    {
        const QString stub = m_root.filePath(u"silent-browser"_s);
        QFile file(stub);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho 'starting' >&2\nwhile :; do sleep 0.1; done\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        WhatsAppStartRecord record;
        WhatsAppStartOptions o = options(u"silent"_s, &record);
        o.browserExecutable = stub;
        o.browserTimeout = 1500ms;
        ChromiumWhatsAppStarter starter;
        QCoro::Task<WhatsAppStartResult> starting = starter.start(o);
        QTRY_VERIFY_WITH_TIMEOUT(!browser_processes::holdingProfile(o.sessionFolder).isEmpty(),
                                 10000);
        const WhatsAppStartResult result = QCoro::waitFor(std::move(starting));
        QVERIFY(!result.client);
        QVERIFY2(result.error.startsWith(u"Exception: Websocket url not found"_s),
                 qPrintable(result.error));
        QVERIFY(browser_processes::holdingProfile(o.sessionFolder).isEmpty());
    }

    void missingBrowserNamesTheSetting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("not on the path") << u"no-such-browser-here"_s;
        QTest::newRow("no such file") << u"/nonexistent/chromium"_s;
        QTest::newRow("not a program") << u"/etc/hostname"_s;
    }

    void missingBrowserNamesTheSetting()
    {
        QFETCH(QString, program);
        WhatsAppStartRecord record;
        WhatsAppStartOptions o = options(u"missing"_s, &record);
        o.browserExecutable = program;
        ChromiumWhatsAppStarter starter;
        const WhatsAppStartResult result = QCoro::waitFor(starter.start(o));
        QVERIFY(!result.client);
        QVERIFY2(result.error.contains(u"whatsAppBrowser"_s), qPrintable(result.error));
        QVERIFY(result.error.contains(program));
    }

    // Only processes naming this profile are ended: a polite one by SIGTERM, a hung one by
    // SIGKILL after the grace period; the lock files a killed browser leaves go too.
    void staleBrowsersOfTheProfileOnly()
    {
        const QString profile = m_root.filePath(u"stale"_s);
        QVERIFY(QDir().mkpath(profile));
        QVERIFY(QFile::link(u"host-12345"_s, QDir(profile).filePath(u"SingletonLock"_s)));
        QProcess *polite = waProfileHolder(profile, false, this);
        QProcess *hung = waProfileHolder(profile, true, this);
        QProcess *other = waProfileHolder(m_root.filePath(u"stale-other"_s), true, this);
        // The same folder written another way on the command line is the same profile.
        QProcess *spelt = waProfileHolder(profile + u"/./"_s, false, this);
        QProcess *retitled = waProfileHolder(profile, false, this, true);
        // A longer folder that starts with the profile's path is another profile.
        QProcess *longer = waProfileHolder(profile + u"-2"_s, false, this, true);
        QTRY_COMPARE_WITH_TIMEOUT(browser_processes::holdingProfile(profile).size(), 4, 5000);

        const int ended = QCoro::waitFor(browser_processes::endHoldingProfile(profile, 300ms));
        QCOMPARE(ended, 4);
        QVERIFY(browser_processes::holdingProfile(profile).isEmpty());
        QCOMPARE(longer->state(), QProcess::Running);
        longer->kill();
        longer->waitForFinished();
        for (QProcess *p : {polite, hung, spelt, retitled})
            QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, 5000);
        QCOMPARE(hung->exitStatus(), QProcess::CrashExit);
        QVERIFY(!QFileInfo(QDir(profile).filePath(u"SingletonLock"_s)).isSymLink());
        QCOMPARE(other->state(), QProcess::Running);
        other->kill();
        other->waitForFinished();
    }

    void inputMadeSafe_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kept") << u"Invoice #INV-7.pdf"_s << u"Invoice #INV-7.pdf"_s;
        QTest::newRow("folders") << u"../../etc/passwd"_s << u"____etc_passwd"_s;
        QTest::newRow("slash") << u"bills/march.pdf"_s << u"bills_march.pdf"_s;
        QTest::newRow("backslash") << u"..\\boot.ini"_s << u"__boot.ini"_s;
        QTest::newRow("dots alone") << u".."_s << u"_"_s;
        QTest::newRow("empty") << u""_s << u"file"_s;
    }

    void inputMadeSafe()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(whatsapp_web::safeFileName(input), expected);
    }

    void sentNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WhatsAppFileKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray pdf = "%PDF-1.4";
        const QByteArray png = "\x89PNG\r\n";
        const QByteArray jpeg = "\xFF\xD8\xFF\xE0";
        QTest::newRow("invoice") << u"Invoice #INV-7"_s << WhatsAppFileKind::pdf << pdf
                                 << u"Invoice #INV-7.pdf"_s;
        QTest::newRow("has it") << u"Bill.PDF"_s << WhatsAppFileKind::pdf << pdf << u"Bill.PDF"_s;
        QTest::newRow("page image")
            << u"Invoice #INV-7"_s << WhatsAppFileKind::image << png << u"Invoice #INV-7.png"_s;
        QTest::newRow("photo") << u"shop"_s << WhatsAppFileKind::image << jpeg << u"shop.jpg"_s;
        QTest::newRow("photo named")
            << u"shop.jpeg"_s << WhatsAppFileKind::image << jpeg << u"shop.jpeg"_s;
        QTest::newRow("document") << u"terms"_s << WhatsAppFileKind::document << pdf << u"terms"_s;
        QTest::newRow("made safe too") << u"../x"_s << WhatsAppFileKind::pdf << pdf << u"__x.pdf"_s;
    }

    void sentNames()
    {
        QFETCH(QString, name);
        QFETCH(WhatsAppFileKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(whatsapp_web::sentFileName(name, kind, bytes), expected);
    }

    void phoneNumbers_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("usable");
        QTest::newRow("digits") << u"919876543210"_s << true;
        QTest::newRow("plus") << u"+919876543210"_s << false;
        QTest::newRow("blanks") << u"91 98765 43210"_s << false;
        QTest::newRow("dash") << u"91-9876543210"_s << false;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("other digits") << u"٩١٩٨٧٦٥٤٣٢١٠"_s << false;
    }

    void phoneNumbers()
    {
        QFETCH(QString, phone);
        QFETCH(bool, usable);
        const QString problem = whatsapp_web::phoneProblem(phone);
        QCOMPARE(problem.isEmpty(), usable);
        if (!usable)
            QVERIFY(problem.contains(u"\"%1\""_s.arg(phone)));
    }

    void redaction_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QString>("expected");
        QTest::newRow("secret") << u"typed Hello there"_s << QStringList{u"Hello there"_s}
                                << u"typed <redacted>"_s;
        QTest::newRow("longest first")
            << u"code ABCD-1234"_s << QStringList{u"ABCD"_s, u"ABCD-1234"_s}
            << u"code <redacted>"_s;
        QTest::newRow("escaped in JSON")
            << u"{\"text\":\"Hi \\\"Ravi\\\"\\nbye\"}"_s << QStringList{u"Hi \"Ravi\"\nbye"_s}
            << u"{\"text\":\"<redacted>\"}"_s;
        QTest::newRow("long digit runs")
            << u"to 919876543210 port 9222"_s << QStringList{} << u"to <redacted> port 9222"_s;
    }

    void redaction()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, secrets);
        QFETCH(QString, expected);
        QCOMPARE(web_automation_log::redacted(line, secrets), expected);
    }
};

ORVANE_TEST_MAIN(TestWhatsAppWebClient)
#include "tst_whatsapp_web_client.moc"
