#include "app/helpers/auth_storage.h"
#include "platform/memory_secure_store.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

SessionModel session(const QString &userId, bool isDefault, const QString &authKey = u"key"_s)
{
    SessionModel s;
    s.userId = userId;
    s.userType = u"orvane_user"_s;
    s.name = u"User "_s + userId;
    s.authKey = authKey;
    s.isDefault = isDefault;
    return s;
}

QString listText(const QList<SessionModel> &sessions)
{
    return QString::fromStdString(sessionModelsToJson(sessions));
}

// The memory store that also notes what "authData" held whenever an operation was asked: the
// state a crash at that moment would have left behind.
class SnapshotStore : public MemorySecureStore
{
public:
    QList<std::optional<QString>> snapshots;

    QCoro::Task<ReadResult> read(QString key) override
    {
        note();
        return MemorySecureStore::read(key);
    }
    QCoro::Task<bool> write(QString key, QString value) override
    {
        note();
        return MemorySecureStore::write(key, value);
    }
    QCoro::Task<bool> remove(QString key) override
    {
        note();
        return MemorySecureStore::remove(key);
    }

private:
    void note()
    {
        const QMap<QString, QString> all = entries();
        snapshots.append(all.contains(AuthStorage::authDataKey)
                             ? std::optional(all.value(AuthStorage::authDataKey))
                             : std::nullopt);
    }
};

const QList<SessionModel> previousList{session(u"u1"_s, true), session(u"u2"_s, false)};

void addAccount(QList<SessionModel> &sessions)
{
    sessions.append(session(u"u3"_s, true, u"fresh"_s));
    AuthStorage::makeOnlyDefault(sessions, sessions.size() - 1);
}

QList<SessionModel> changedList()
{
    QList<SessionModel> sessions = previousList;
    addAccount(sessions);
    return sessions;
}

} // namespace

class TstAuthStorage : public QObject
{
    Q_OBJECT

    ToastRecorder m_toasts;

    // The operations of one successful change, in order, as "read:authData", "write:authData".
    static QStringList stepsOfAChange()
    {
        auto *store = new MemorySecureStore;
        store->setEntry(AuthStorage::authDataKey, listText(previousList));
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};
        QCoro::waitFor(storage.updateSessions(addAccount));
        return store->operations();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { m_toasts.clear(); }

    void readsWhatIsStored_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("available");
        QTest::addColumn<AuthStorage::ReadStatus>("status");
        QTest::addColumn<qsizetype>("count");

        using S = AuthStorage::ReadStatus;
        QTest::newRow("list") << std::optional(listText(previousList)) << true << S::Ok
                              << qsizetype(2);
        QTest::newRow("empty list") << std::optional(u"[]"_s) << true << S::Ok << qsizetype(0);
        QTest::newRow("nothing") << std::optional<QString>() << true << S::NothingStored
                                 << qsizetype(0);
        QTest::newRow("not JSON") << std::optional(u"{oops"_s) << true << S::Unreadable
                                  << qsizetype(0);
        QTest::newRow("record without isDefault")
            << std::optional(uR"([{"userId":"u","name":"n","locationName":"",)"
                             uR"("businessName":"","authKey":"k"}])"_s)
            << true << S::Unreadable << qsizetype(0);
        QTest::newRow("no keyring")
            << std::optional(listText(previousList)) << false << S::Unavailable << qsizetype(0);
    }

    void readsWhatIsStored()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, available);
        QFETCH(AuthStorage::ReadStatus, status);
        QFETCH(qsizetype, count);

        auto *store = new MemorySecureStore;
        if (stored)
            store->setEntry(AuthStorage::authDataKey, *stored);
        store->setAvailable(available);
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        const AuthStorage::Sessions read = QCoro::waitFor(storage.readSessions());
        QCOMPARE(read.status, status);
        QCOMPARE(read.sessions.size(), count);
    }

    // Fails each step of a change in turn, as a keyring that gives out at that point would;
    // the last row lets every step succeed. Whatever happens, the store never holds anything
    // but the whole previous list or the whole new one, at any moment in between.
    void listSurvivesAFailureAtAnyStep_data()
    {
        QTest::addColumn<int>("failingStep");
        QTest::addColumn<QString>("expected");

        const QStringList steps = stepsOfAChange();
        QVERIFY(!steps.isEmpty());
        for (int i = 0; i < steps.size(); ++i)
            QTest::addRow("%s fails", qPrintable(steps.at(i))) << i << listText(previousList);
        QTest::newRow("all succeed") << -1 << listText(changedList());
    }

    void listSurvivesAFailureAtAnyStep()
    {
        QFETCH(int, failingStep);
        QFETCH(QString, expected);

        auto *store = new SnapshotStore;
        store->setEntry(AuthStorage::authDataKey, listText(previousList));
        if (failingStep >= 0) {
            const QStringList steps = stepsOfAChange();
            const QString &step = steps.at(failingStep);
            const QString kind = step.section(u':', 0, 0);
            const QString key = step.section(u':', 1);
            // The same operation on the same key earlier in the sequence still succeeds.
            const int earlier = int(steps.mid(0, failingStep).count(step));
            const auto operation = kind == u"read"_s    ? MemorySecureStore::Operation::Read
                                   : kind == u"write"_s ? MemorySecureStore::Operation::Write
                                                        : MemorySecureStore::Operation::Remove;
            store->failOperation(operation, key, earlier);
        }
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        // A store that gives out holds the change for this run instead of refusing it.
        QVERIFY(QCoro::waitFor(storage.updateSessions(addAccount)));

        QCOMPARE(store->entries().value(AuthStorage::authDataKey), expected);
        const QList<QString> whole{listText(previousList), listText(changedList())};
        for (const std::optional<QString> &snapshot : std::as_const(store->snapshots)) {
            QVERIFY2(snapshot.has_value(), "the saved logins were missing between two steps");
            QVERIFY(whole.contains(*snapshot));
        }
        QVERIFY(!store->operations().contains(u"remove:authData"_s));
    }

    // The session ends while a change is waiting for the store: the change ends, reporting
    // failure, without touching the storage that is gone.
    void ownerGoingMidwayEndsTheChange()
    {
        auto *store = new MemorySecureStore;
        store->setEntry(AuthStorage::authDataKey, listText(previousList));
        auto *storage = new AuthStorage{std::unique_ptr<SecureStore>(store)};
        // The store answers on a later turn of the event loop, so the change is now waiting.
        QCoro::Task<bool> change = storage->updateSessions(addAccount);
        delete storage;
        QVERIFY(!QCoro::waitFor(std::move(change)));
    }

    void concurrentChangesKeepEachOther()
    {
        auto *store = new MemorySecureStore;
        store->setEntry(AuthStorage::authDataKey, listText(previousList));
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        // Started together, as a rename and a sign-in could be; neither waits for the other.
        QCoro::Task<bool> rename = storage.updateSessions(
            [](QList<SessionModel> &sessions) { sessions[1].sessionName = u"Shop"_s; });
        QCoro::Task<bool> signIn = storage.updateSessions(addAccount);
        QCoro::Task<AuthStorage::Sessions> read = storage.readSessions();

        QVERIFY(QCoro::waitFor(std::move(rename)));
        QVERIFY(QCoro::waitFor(std::move(signIn)));
        const AuthStorage::Sessions after = QCoro::waitFor(std::move(read));

        QList<SessionModel> expected = changedList();
        expected[1].sessionName = u"Shop"_s;
        QCOMPARE(after.sessions, expected);
        QCOMPARE(store->entries().value(AuthStorage::authDataKey), listText(expected));
    }

    void aChangeLeavesAtMostOneDefault()
    {
        auto *store = new MemorySecureStore;
        store->setEntry(
            AuthStorage::authDataKey,
            listText({session(u"u1"_s, false), session(u"u2"_s, true), session(u"u3"_s, true)}));
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        QVERIFY(QCoro::waitFor(storage.updateSessions([](QList<SessionModel> &) {})));

        const AuthStorage::Sessions after = QCoro::waitFor(storage.readSessions());
        QList<bool> defaults;
        for (const SessionModel &s : after.sessions)
            defaults.append(s.isDefault);
        QCOMPARE(defaults, (QList<bool>{false, true, false}));
    }

    void anUnreadableListIsReplacedByTheChange()
    {
        auto *store = new MemorySecureStore;
        store->setEntry(AuthStorage::authDataKey, u"garbage"_s);
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        QVERIFY(QCoro::waitFor(storage.updateSessions(addAccount)));

        const AuthStorage::Sessions after = QCoro::waitFor(storage.readSessions());
        QCOMPARE(after.status, AuthStorage::ReadStatus::Ok);
        QCOMPARE(after.sessions.size(), 1);
        QCOMPARE(after.sessions.first().userId, u"u3"_s);
    }

    // Without a usable keyring (none on the desktop, or its "choose a password" prompt
    // cancelled, so that every write is refused) the login is held for this run: signing in,
    // switching and logging out work, nothing reaches the store, and the user hears once that
    // the login will not be remembered.
    void withoutAKeyringTheLoginIsHeldForTheRun_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("no keyring") << false;
        QTest::newRow("writes refused") << true;
    }

    void withoutAKeyringTheLoginIsHeldForTheRun()
    {
        QFETCH(bool, readable);
        auto *store = new MemorySecureStore;
        if (readable)
            store->failOperation(MemorySecureStore::Operation::Write);
        else
            store->setAvailable(false);
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        QCOMPARE(QCoro::waitFor(storage.readSessions()).status,
                 readable ? AuthStorage::ReadStatus::NothingStored
                          : AuthStorage::ReadStatus::Unavailable);
        QVERIFY(!QCoro::waitFor(storage.hasLoginFlag()));
        QVERIFY(QCoro::waitFor(storage.setLoginFlag()));
        QVERIFY(QCoro::waitFor(storage.updateSessions(addAccount)));
        QVERIFY(QCoro::waitFor(storage.hasLoginFlag()));
        const AuthStorage::Sessions held = QCoro::waitFor(storage.readSessions());
        QCOMPARE(held.status, AuthStorage::ReadStatus::Ok);
        QCOMPARE(held.sessions.size(), 1);
        QCOMPARE(held.sessions.first().authKey, u"fresh"_s);
        QVERIFY(storage.isHeldInMemory());

        // Logging out clears the held login as it would a stored one.
        QVERIFY(QCoro::waitFor(storage.updateSessions(
            [](QList<SessionModel> &sessions) { sessions.first().isDefault = false; })));
        QVERIFY(QCoro::waitFor(storage.clearLogin()));
        QVERIFY(!QCoro::waitFor(storage.hasLoginFlag()));
        QVERIFY(!QCoro::waitFor(storage.readSessions()).sessions.first().isDefault);

        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first(),
                 qMakePair(AlertType::warning,
                           u"The system keyring cannot be used: this login will not be "
                           u"remembered after the program closes"_s));
        QVERIFY(store->entries().isEmpty());
    }

    void loginFlagAndItsClearing()
    {
        auto *store = new MemorySecureStore;
        store->setEntry(AuthStorage::authDataKey, listText(previousList));
        store->setEntry(AuthStorage::authKeyKey, u"old"_s);
        AuthStorage storage{std::unique_ptr<SecureStore>(store)};

        QVERIFY(!QCoro::waitFor(storage.hasLoginFlag()));
        QVERIFY(QCoro::waitFor(storage.setLoginFlag()));
        QCOMPARE(store->entries().value(AuthStorage::isLoginKey), u"true"_s);
        QVERIFY(QCoro::waitFor(storage.hasLoginFlag()));

        QVERIFY(QCoro::waitFor(storage.clearLogin()));
        QVERIFY(!store->entries().contains(AuthStorage::isLoginKey));
        QVERIFY(!store->entries().contains(AuthStorage::authKeyKey));
        QCOMPARE(store->entries().value(AuthStorage::authDataKey), listText(previousList));
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstAuthStorage)
#include "tst_auth_storage.moc"
