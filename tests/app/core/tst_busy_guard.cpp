#include "app/core/busy_count.h"
#include "app/core/busy_guard.h"
#include "support/test_main.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QPointer>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The server's answer, which may come after the controller has gone.
class ReplySource : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void reply();
};

// A controller whose handler waits for the reply and leaves in the way it is told.
class GuardedController : public QObject
{
    Q_OBJECT
public:
    enum class Exit { normal, early, failure, kept };

    explicit GuardedController(ReplySource *source)
        : m_source(source)
    {}

    Rx<bool> isLoading;
    bool seenBusy = false;

    QCoro::Task<> handler(Exit exit)
    {
        QPointer self(this);
        BusyGuard busy(isLoading);
        seenBusy = isLoading();
        if (exit == Exit::kept)
            busy.keep();
        co_await qCoro(m_source, &ReplySource::reply);
        if (!self)
            co_return;
        if (exit == Exit::early)
            co_return;
        if (exit == Exit::failure)
            throw std::runtime_error("refused");
        seenBusy = seenBusy && isLoading();
    }

private:
    ReplySource *m_source;
};

// Runs the handler to its end, swallowing the failure it may throw.
QCoro::Task<> runGuarded(QPointer<GuardedController> controller, GuardedController::Exit exit,
                         bool *done)
{
    try {
        co_await controller->handler(exit);
    } catch (const std::runtime_error &) {
    }
    *done = true;
}

} // namespace

class TestBusyGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearsOnEveryExit_data()
    {
        QTest::addColumn<int>("exit");
        QTest::addColumn<bool>("busyAfter");
        QTest::newRow("normal end") << int(GuardedController::Exit::normal) << false;
        QTest::newRow("early return") << int(GuardedController::Exit::early) << false;
        QTest::newRow("awaited failure") << int(GuardedController::Exit::failure) << false;
        QTest::newRow("kept for a page change") << int(GuardedController::Exit::kept) << true;
    }
    void clearsOnEveryExit()
    {
        QFETCH(int, exit);
        QFETCH(bool, busyAfter);
        ReplySource source;
        GuardedController controller(&source);
        bool done = false;
        runGuarded(&controller, GuardedController::Exit(exit), &done);
        QVERIFY(controller.seenBusy);
        QVERIFY(controller.isLoading());
        Q_EMIT source.reply();
        QTRY_VERIFY(done);
        QCOMPARE(controller.isLoading(), busyAfter);
    }

    // The screen was closed while the request ran: the guard must not write to the gone flag
    // (the sanitizer stops on it).
    void controllerGoneMeanwhile()
    {
        ReplySource source;
        auto *controller = new GuardedController(&source);
        bool done = false;
        runGuarded(controller, GuardedController::Exit::normal, &done);
        QVERIFY(controller->isLoading());
        delete controller;
        Q_EMIT source.reply();
        QTRY_VERIFY(done);
    }

    void releaseClearsAtOnce()
    {
        Rx<bool> flag;
        BusyGuard busy(flag);
        QVERIFY(flag());
        busy.release();
        QVERIFY(!flag());
        flag = true;
    }

    // Loads that overlap on one shared flag: it stays up until the last of them ends, in
    // whichever order they end, where a second BusyGuard would have let the first clear it.
    void countHoldsUntilTheLastLoadEnds_data()
    {
        QTest::addColumn<bool>("firstEndsFirst");
        QTest::newRow("the first load ends first") << true;
        QTest::newRow("the last load ends first") << false;
    }
    void countHoldsUntilTheLastLoadEnds()
    {
        QFETCH(bool, firstEndsFirst);
        BusyCount flag;
        int changes = 0;
        connect(&flag, &RxBase::changed, this, [&changes] { ++changes; });
        auto first = std::make_unique<BusyCount::Hold>(flag);
        auto second = std::make_unique<BusyCount::Hold>(flag);
        QVERIFY(flag());
        (firstEndsFirst ? first : second)->release();
        QVERIFY(flag());
        (firstEndsFirst ? second : first).reset();
        QVERIFY(!flag());
        (firstEndsFirst ? first : second).reset(); // released already: counts nothing twice
        QVERIFY(!flag());
        QCOMPARE(changes, 2);
        BusyCount::Hold again(flag);
        QVERIFY(flag());
    }

    // The screen was closed while its loads ran: a hold must not write to the gone flag.
    void countGoneMeanwhile()
    {
        auto flag = std::make_unique<BusyCount>();
        BusyCount::Hold busy(*flag);
        flag.reset();
        busy.release();
    }

    void observeFollowsEveryValue()
    {
        Rx<int> count;
        Rx<QString> name;
        RxList<int> list;
        int calls = 0;
        {
            QObject context;
            rx::observe(&context, {&count, &name, &list}, [&calls] { ++calls; });
            count = 1;
            name = u"a"_s;
            list.append(3);
            count = 1; // no change, no call
            QCOMPARE(calls, 3);
        }
        // The context is gone: nothing is called any more.
        count = 2;
        QCOMPARE(calls, 3);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestBusyGuard)

#include "tst_busy_guard.moc"
