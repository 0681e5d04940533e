#include "platform/memory_secure_store.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The double stands in for the keyring in the session layer's tests, so its failure switches
// must do exactly what those tests rely on.
class TestMemorySecureStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completesOnALaterTurnLikeTheKeyring()
    {
        MemorySecureStore store;
        auto write = store.write(u"authData"_s, u"[]"_s);
        QVERIFY(!write.isReady());
        QVERIFY(store.entries().isEmpty());
        QVERIFY(QCoro::waitFor(write));
        QCOMPARE(store.entries().value(u"authData"_s), u"[]"_s);
    }

    void readsTellMissingFromUnreachable()
    {
        MemorySecureStore store;
        store.setEntry(u"isLogin"_s, u"true"_s);
        QCOMPARE(QCoro::waitFor(store.read(u"isLogin"_s)).value, u"true"_s);
        QCOMPARE(QCoro::waitFor(store.read(u"authData"_s)).status, SecureStore::Status::NotFound);

        store.setAvailable(false);
        QCOMPARE(QCoro::waitFor(store.read(u"isLogin"_s)).status, SecureStore::Status::Unavailable);
        QVERIFY(!QCoro::waitFor(store.isAvailable()));
        QVERIFY(!QCoro::waitFor(store.write(u"isLogin"_s, u"x"_s)));
        QCOMPARE(store.entries().value(u"isLogin"_s), u"true"_s);
    }

    // The case the session layer must survive: the old list is deleted, the new one is not
    // written.
    void writeFailsAfterTheDelete()
    {
        MemorySecureStore store;
        store.setEntry(u"authData"_s, u"[old]"_s);
        store.failOperation(MemorySecureStore::Operation::Write, u"authData"_s);

        QVERIFY(QCoro::waitFor(store.remove(u"authData"_s)));
        QVERIFY(!QCoro::waitFor(store.write(u"authData"_s, u"[new]"_s)));
        QVERIFY(QCoro::waitFor(store.write(u"isLogin"_s, u"true"_s)));
        QVERIFY(!store.entries().contains(u"authData"_s));
        QCOMPARE(store.operations(),
                 QStringList({u"remove:authData"_s, u"write:authData"_s, u"write:isLogin"_s}));

        store.clearFailures();
        QVERIFY(QCoro::waitFor(store.write(u"authData"_s, u"[new]"_s)));
    }

    void failureAfterSomeSuccesses()
    {
        MemorySecureStore store;
        store.failOperation(MemorySecureStore::Operation::Read, {}, 2);
        QCOMPARE(QCoro::waitFor(store.read(u"a"_s)).status, SecureStore::Status::NotFound);
        QCOMPARE(QCoro::waitFor(store.read(u"b"_s)).status, SecureStore::Status::NotFound);
        QCOMPARE(QCoro::waitFor(store.read(u"a"_s)).status, SecureStore::Status::Unavailable);
        QCOMPARE(QCoro::waitFor(store.read(u"a"_s)).status, SecureStore::Status::Unavailable);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestMemorySecureStore)
#include "tst_memory_secure_store.moc"
