#include "app/core/container.h"
#include "app/core/rx.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList g_destroyed;

struct Tracked
{
    explicit Tracked(QString n)
        : name(std::move(n))
    {}
    ~Tracked() { g_destroyed.append(name); }
    QString name;
};
struct First : Tracked
{
    using Tracked::Tracked;
};
struct Second : Tracked
{
    using Tracked::Tracked;
};

} // namespace

class TestContainer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        Container::reset();
        g_destroyed.clear();
    }

    void secondRegistrationOfATypeIsIgnored()
    {
        First *a = Container::put(new First(u"a"_s));
        First *b = Container::put(new First(u"b"_s));
        QCOMPARE(a, b);
        QCOMPARE(Container::find<First>()->name, u"a"_s);
        QCOMPARE(g_destroyed, QStringList{u"b"_s}); // the ignored instance is not leaked
    }

    void tagsKeepInstancesApart()
    {
        Container::put(new First(u"plain"_s));
        Container::put(new First(u"tagged"_s), {.tag = u"x"_s});
        QCOMPARE(Container::find<First>()->name, u"plain"_s);
        QCOMPARE(Container::find<First>(u"x"_s)->name, u"tagged"_s);
        QVERIFY(!Container::find<Second>());
    }

    void lazyFactoryRunsOnFirstFindOnly()
    {
        int made = 0;
        Container::lazyPut<First>([&made] {
            ++made;
            return new First(u"lazy"_s);
        });
        QVERIFY(Container::isRegistered<First>());
        QVERIFY(!Container::isPrepared<First>());
        QCOMPARE(made, 0);
        First *one = Container::find<First>();
        QCOMPARE(Container::find<First>(), one);
        QCOMPARE(made, 1);
        Container::lazyPut<First>([&made] {
            ++made;
            return new First(u"again"_s);
        });
        QCOMPARE(Container::find<First>()->name, u"lazy"_s);
    }

    void permanentSurvivesTemporaryCleanupAndRemoveUnlessForced()
    {
        Container::put(new First(u"long-lived"_s), {.tag = {}, .permanent = true});
        Container::put(new Second(u"screen"_s));
        Container::deleteTemporary();
        QVERIFY(Container::find<First>());
        QVERIFY(!Container::isRegistered<Second>());
        QVERIFY(!Container::remove<First>());
        QVERIFY(Container::find<First>());
        QVERIFY(Container::remove<First>(QString(), true));
        QVERIFY(!Container::find<First>());
    }

    void temporaryObjectsGoNewestFirst()
    {
        Container::put(new First(u"older"_s));
        Container::put(new Second(u"newer"_s));
        Container::deleteTemporary();
        QCOMPARE(g_destroyed, (QStringList{u"newer"_s, u"older"_s}));
    }

    // A route's scope takes what is registered while it is active, except permanent entries
    // and registrations that were ignored because another scope already holds the type.
    void scopeOwnsWhatItRegistered()
    {
        const Container::Scope route = Container::openScope();
        const Container::Scope above = Container::openScope();
        QVERIFY(route != above && route != 0);
        {
            Container::ScopeGuard guard(route);
            Container::put(new First(u"screen"_s));
            Container::lazyPut<Second>([] { return new Second(u"lazy"_s); });
            Container::put(new Second(u"session"_s), {.tag = u"s"_s, .permanent = true});
        }
        QCOMPARE(Container::activeScope(), Container::Scope(0));
        Container::put(new First(u"unscoped"_s), {.tag = u"u"_s});
        QCOMPARE(Container::scopeSize(route), 2);
        {
            Container::ScopeGuard guard(above);
            Container::put(new First(u"ignored"_s));
        }
        QCOMPARE(g_destroyed, QStringList{u"ignored"_s});
        Container::closeScope(above);
        QCOMPARE(Container::find<First>()->name, u"screen"_s);
        QVERIFY(Container::find<Second>());
        g_destroyed.clear();

        // Unregistered at once, deleted after the current event, newest first.
        Container::closeScope(route);
        QVERIFY(!Container::isRegistered<First>());
        QVERIFY(!Container::isRegistered<Second>());
        QVERIFY(g_destroyed.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(g_destroyed, (QStringList{u"lazy"_s, u"screen"_s}));
        QVERIFY(Container::find<Second>(u"s"_s));
        QVERIFY(Container::find<First>(u"u"_s));
        // Closing it again, or closing "no scope", deletes nothing.
        Container::closeScope(route);
        Container::closeScope(0);
        QVERIFY(Container::find<First>(u"u"_s));
    }

    // A reset (between tests, at process end) does not leave a closed scope's objects to an
    // event loop that may never run again.
    void resetDeletesWhatClosedScopesLeft()
    {
        const Container::Scope route = Container::openScope();
        {
            Container::ScopeGuard guard(route);
            Container::put(new First(u"pending"_s));
        }
        Container::closeScope(route);
        QVERIFY(g_destroyed.isEmpty());
        Container::reset();
        QCOMPARE(g_destroyed, QStringList{u"pending"_s});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(g_destroyed, QStringList{u"pending"_s});
    }

    void closingTheActiveScopeLeavesNoneActive()
    {
        const Container::Scope route = Container::openScope();
        Container::setActiveScope(route);
        Container::closeScope(route);
        QCOMPARE(Container::activeScope(), Container::Scope(0));
        Container::put(new First(u"later"_s));
        Container::closeScope(route);
        QVERIFY(Container::find<First>());
    }

    // The signed-in session's scope holds what is registered for the session whatever page is
    // active; its end takes all of it and nothing else, and the next registration starts a new
    // session.
    void sessionScopeEndsTogether()
    {
        const Container::Scope route = Container::openScope();
        {
            Container::ScopeGuard guard(route);
            Container::put(new First(u"page"_s));
            Container::put(new Second(u"kept"_s), {.tag = u"k"_s, .session = true});
        }
        Container::put(new Second(u"list"_s), {.tag = {}, .permanent = false, .session = true});
        Container::put(new First(u"device"_s), {.tag = u"d"_s, .permanent = true});
        const Container::Scope session = Container::sessionScope();
        QVERIFY(session != 0 && session != route);
        QCOMPARE(Container::scopeSize(session), 2);
        QCOMPARE(Container::scopeSize(route), 1);
        // The page leaving does not take the session's.
        Container::closeScope(route);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(g_destroyed, QStringList{u"page"_s});
        QVERIFY(Container::find<Second>(u"k"_s));

        g_destroyed.clear();
        Container::endSession();
        QVERIFY(!Container::isRegistered<Second>());
        QVERIFY(!Container::isRegistered<Second>(u"k"_s));
        QVERIFY(Container::find<First>(u"d"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(g_destroyed, (QStringList{u"list"_s, u"kept"_s}));

        Container::put(new Second(u"next"_s), {.tag = {}, .permanent = false, .session = true});
        QVERIFY(Container::sessionScope() != session);
        QCOMPARE(Container::find<Second>()->name, u"next"_s);
    }

    void rxAnnouncesOnlyRealChanges()
    {
        Rx<int> value(1);
        QSignalSpy spy(&value, &RxBase::changed);
        value = 1;
        QCOMPARE(spy.count(), 0);
        value = 2;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(value(), 2);

        RxList<QString> list;
        QSignalSpy listSpy(&list, &RxBase::changed);
        list.clear(); // already empty: nothing to announce
        list.append(u"a"_s);
        list.insert(0, u"b"_s);
        QCOMPARE(list(), (QList<QString>{u"b"_s, u"a"_s}));
        QCOMPARE(listSpy.count(), 2);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
