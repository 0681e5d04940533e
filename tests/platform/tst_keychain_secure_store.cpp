#include "platform/keychain_secure_store.h"
#include "support/private_dbus.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Set in the copy of this program that the unreachable-store test starts with a broken bus.
const char childMode[] = "ORVANE_SECURE_STORE_CHILD_SERVICE";

QString statusName(SecureStore::Status status)
{
    switch (status) {
    case SecureStore::Status::Ok: return u"ok"_s;
    case SecureStore::Status::NotFound: return u"not-found"_s;
    case SecureStore::Status::Unavailable: return u"unavailable"_s;
    }
    return {};
}

// A JSON list of about 100 KB, the size a long list of saved logins could reach.
QString largeJsonList()
{
    QString text = u"["_s;
    for (int i = 0; text.size() < 100 * 1024; ++i) {
        if (i > 0)
            text += u',';
        text += u"{\"userId\":\"%1\",\"name\":\"User %1 — दुकान\",\"authKey\":\"%2\"}"_s.arg(i).arg(
            QString::number(QRandomGenerator::global()->generate64(), 16).repeated(4));
    }
    return text + u']';
}

// Runs every operation once against whatever bus the environment names, printing one line per
// outcome; the parent checks the lines.
int runChild(const QString &service)
{
    KeychainSecureStore store(service);
    const bool available = QCoro::waitFor(store.isAvailable());
    const SecureStore::ReadResult read = QCoro::waitFor(store.read(u"authData"_s));
    const bool written = QCoro::waitFor(store.write(u"authData"_s, u"[]"_s));
    const bool removed = QCoro::waitFor(store.remove(u"authData"_s));
    std::printf("available=%d\nread=%s\nwrite=%d\nremove=%d\nerror-empty=%d\n", int(available),
                qPrintable(statusName(read.status)), int(written), int(removed),
                int(read.error.isEmpty()));
    return 0;
}

} // namespace

class TestKeychainSecureStore : public QObject
{
    Q_OBJECT

private:
    bool haveBus() const { return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"); }

    // Entries of this run live under a service name of its own and are deleted at the end.
    QString m_service = u"Orvane-test-"_s + QString::number(QCoreApplication::applicationPid()) +
                        u'-' + QString::number(QRandomGenerator::global()->generate(), 16);
    QStringList m_keysUsed;

    QString key(const QString &name)
    {
        m_keysUsed.append(name);
        return name;
    }

private Q_SLOTS:
    void init()
    {
        if (QByteArray(QTest::currentTestFunction()) == "unreachableStoreIsReported" ||
            QByteArray(QTest::currentTestFunction()) == "missingModuleFailsEveryJob")
            return;
        if (!haveBus())
            QSKIP("DBUS_SESSION_BUS_ADDRESS is not set: no session bus with a keyring to test "
                  "against (run the tests through scripts/with-keyring)");
        // A bus is there, so a keyring is expected: an unusable one fails the test.
        KeychainSecureStore store(m_service);
        if (!QCoro::waitFor(store.isAvailable())) {
            const SecureStore::ReadResult read = QCoro::waitFor(store.read(u"probe"_s));
            QFAIL(qPrintable(
                u"DBUS_SESSION_BUS_ADDRESS is set but its keyring cannot store "
                u"entries (read: "_s +
                QString::fromLatin1(
                    QMetaEnum::fromType<SecureStore::Status>().valueToKey(int(read.status))) +
                u" "_s + read.error + u")"_s));
        }
    }

    void cleanupTestCase()
    {
        if (!haveBus())
            return;
        KeychainSecureStore store(m_service);
        for (const QString &name : std::as_const(m_keysUsed))
            QCoro::waitFor(store.remove(name));
    }

    void writeReadOverwriteDelete_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("plain") << u"true"_s << u"false"_s;
        QTest::newRow("unicode") << u"दुकान ₹ 1,250 — 😀 ﷺ e\u0301"_s << u"Ünïcödé 名前"_s;
        QTest::newRow("json with escapes")
            << u"[{\"name\":\"a \\\"quoted\\\" \\\\ name\",\"note\":\"line\\nbreak\"}]"_s
            << u"[]"_s;
        QTest::newRow("large json list") << largeJsonList() << largeJsonList();
        QTest::newRow("to and from empty") << QString() << u"x"_s;
    }

    void writeReadOverwriteDelete()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        KeychainSecureStore store(m_service);
        const QString name = key(u"entry-"_s + QString::fromLatin1(QTest::currentDataTag()));

        QVERIFY(QCoro::waitFor(store.write(name, first)));
        SecureStore::ReadResult read = QCoro::waitFor(store.read(name));
        QCOMPARE(read.status, SecureStore::Status::Ok);
        QCOMPARE(read.value, first);

        QVERIFY(QCoro::waitFor(store.write(name, second)));
        read = QCoro::waitFor(store.read(name));
        QCOMPARE(read.status, SecureStore::Status::Ok);
        QCOMPARE(read.value, second);

        QVERIFY(QCoro::waitFor(store.remove(name)));
        read = QCoro::waitFor(store.read(name));
        QCOMPARE(read.status, SecureStore::Status::NotFound);
        QVERIFY(read.value.isEmpty());
    }

    void missingKeyIsNotFoundNotUnavailable()
    {
        KeychainSecureStore store(m_service);
        const SecureStore::ReadResult read = QCoro::waitFor(store.read(key(u"never-written"_s)));
        QCOMPARE(read.status, SecureStore::Status::NotFound);
        QVERIFY(QCoro::waitFor(store.isAvailable()));
        // Deleting what is not there is not a failure: writers delete before they write.
        QVERIFY(QCoro::waitFor(store.remove(u"never-written"_s)));
    }

    // Logout deletes the login flag and keeps the saved list.
    void keysAreIndependent()
    {
        KeychainSecureStore store(m_service);
        QVERIFY(QCoro::waitFor(store.write(key(u"authData"_s), u"[1]"_s)));
        QVERIFY(QCoro::waitFor(store.write(key(u"isLogin"_s), u"true"_s)));
        QVERIFY(QCoro::waitFor(store.remove(u"isLogin"_s)));
        QCOMPARE(QCoro::waitFor(store.read(u"authData"_s)).value, u"[1]"_s);
        QCOMPARE(QCoro::waitFor(store.read(u"isLogin"_s)).status, SecureStore::Status::NotFound);

        // Entries are filed under the service name: another service does not see them.
        KeychainSecureStore other(m_service + u"-other"_s);
        QCOMPARE(QCoro::waitFor(other.read(u"authData"_s)).status, SecureStore::Status::NotFound);
    }

    // A writer deletes and then writes without waiting in between; the keyring must apply the
    // two in that order or the new list is lost.
    void operationsApplyInCallOrder()
    {
        KeychainSecureStore store(m_service);
        const QString name = key(u"ordered"_s);
        QVERIFY(QCoro::waitFor(store.write(name, u"old"_s)));
        auto removal = store.remove(name);
        auto write = store.write(name, u"new"_s);
        QVERIFY(QCoro::waitFor(removal));
        QVERIFY(QCoro::waitFor(write));
        QCOMPARE(QCoro::waitFor(store.read(name)).value, u"new"_s);
    }

    // Start-up holds the keyring until its window is on screen: a write asked meanwhile
    // neither runs nor gets lost, and lands once the keyring is released.
    void heldStoreWaitsForRelease()
    {
        KeychainSecureStore store(m_service);
        const QString name = key(u"held"_s);
        KeychainSecureStore::hold();
        auto write = store.write(name, u"after release"_s);
        QTest::qWait(300);
        const bool ranWhileHeld = write.isReady();
        KeychainSecureStore::release();
        QVERIFY(!ranWhileHeld);
        QVERIFY(QCoro::waitFor(write));
        const SecureStore::ReadResult read = QCoro::waitFor(store.read(name));
        QCOMPARE(read.status, SecureStore::Status::Ok);
        QCOMPARE(read.value, u"after release"_s);
    }

    void storeDeletedWhileReading()
    {
        auto *store = new KeychainSecureStore(m_service);
        QCoro::Task<SecureStore::ReadResult> pending = store->read(key(u"deleted-store"_s));
        delete store;
        const SecureStore::ReadResult read = QCoro::waitFor(pending);
        QCOMPARE(read.status, SecureStore::Status::NotFound);
    }

    // Without the keyring module every job fails as an unreachable keyring does, with a reason
    // for the log: nothing reads as "not stored", nothing as written or removed. Held jobs wait
    // for the release as the others do.
    void missingModuleFailsEveryJob()
    {
        KeychainSecureStore store(m_service, []() -> const keyring::Library * { return {}; });
        KeychainSecureStore::hold();
        auto held = store.read(u"authData"_s);
        QCoreApplication::processEvents();
        const bool ranWhileHeld = held.isReady();
        KeychainSecureStore::release();
        QVERIFY(!ranWhileHeld);
        const SecureStore::ReadResult read = QCoro::waitFor(held);
        QCOMPARE(read.status, SecureStore::Status::Unavailable);
        QVERIFY(read.value.isEmpty());
        QVERIFY(!read.error.isEmpty());
        QVERIFY(!QCoro::waitFor(store.write(u"authData"_s, u"[]"_s)));
        QVERIFY(!QCoro::waitFor(store.remove(u"authData"_s)));
        QVERIFY(!QCoro::waitFor(store.isAvailable()));
    }

    void unreachableStoreIsReported_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<bool>("readsFail");
        QTest::newRow("no bus at the address") << u"none"_s << true;
        QTest::newRow("bus without a keyring service") << u"private"_s << true;
        // The desktop's session bus starts the keyring on demand, but with no keyring created and
        // no screen for its prompt, it can only answer that nothing is stored: reads "work",
        // every write fails.
        QTest::newRow("keyring that cannot store") << u"session"_s << false;
    }

    // Run in a child process: the keyring library picks its backend and bus once per process.
    void unreachableStoreIsReported()
    {
        QFETCH(QString, bus);
        QFETCH(bool, readsFail);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        PrivateDBus privateBus;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childMode), m_service);
        QString program = QCoreApplication::applicationFilePath();
        QStringList arguments;
        if (bus == u"none") {
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s,
                               u"unix:path="_s + scratch.filePath(u"no-bus-here"_s));
        } else if (bus == u"private") {
            QVERIFY2(privateBus.start(), qPrintable(privateBus.errorString()));
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, privateBus.address());
        } else {
            if (QStandardPaths::findExecutable(u"dbus-run-session"_s).isEmpty())
                QSKIP("dbus-run-session is not installed");
            arguments = {u"--"_s, program};
            program = u"dbus-run-session"_s;
            // The keyring keeps its files and sockets in the scratch folder, and finds no screen.
            QVERIFY(QDir().mkpath(scratch.filePath(u"run"_s)));
            QFile::setPermissions(scratch.filePath(u"run"_s),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(u"XDG_DATA_HOME"_s, scratch.filePath(u"data"_s));
            environment.insert(u"XDG_RUNTIME_DIR"_s, scratch.filePath(u"run"_s));
            environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
            environment.remove(u"DISPLAY"_s);
            environment.remove(u"WAYLAND_DISPLAY"_s);
        }

        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, arguments);
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        QMap<QString, QString> outcome;
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        for (const QString &line : lines) {
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0)
                outcome.insert(line.left(equals), line.mid(equals + 1));
        }
        QCOMPARE(outcome.value(u"available"_s), u"0"_s);
        QCOMPARE(outcome.value(u"write"_s), u"0"_s);
        if (readsFail) {
            QCOMPARE(outcome.value(u"read"_s), u"unavailable"_s);
            QCOMPARE(outcome.value(u"error-empty"_s), u"0"_s);
            QCOMPARE(outcome.value(u"remove"_s), u"0"_s);
        } else {
            QVERIFY(outcome.value(u"read"_s) != u"ok"_s);
        }
    }
};

static int runTests(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childMode))
        return runChild(qEnvironmentVariable(childMode));
    TestKeychainSecureStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

ORVANE_TEST_CUSTOM_MAIN(TestKeychainSecureStore, runTests)

#include "tst_keychain_secure_store.moc"
