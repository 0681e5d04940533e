#include "app/core/event_hub.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>

namespace {

struct Ping
{
    int value = 0;
};

struct Pong
{};

} // namespace

class TestEventHub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { EventHub::clear(); }

    // Delivered by type, in subscription order, to each subscriber once.
    void deliversByTypeInOrder()
    {
        QList<int> seen;
        EventHub::subscribe<Ping>(nullptr, [&](const Ping &p) { seen << p.value; });
        EventHub::subscribe<Ping>(nullptr, [&](const Ping &p) { seen << p.value * 10; });
        int pongs = 0;
        EventHub::subscribe<Pong>(nullptr, [&](const Pong &) { ++pongs; });
        EventHub::publish(Ping{2});
        QCOMPARE(seen, (QList<int>{2, 20}));
        QCOMPARE(pongs, 0);
        EventHub::publish(Pong{});
        QCOMPARE(pongs, 1);
    }

    // A subscriber whose context is gone hears nothing more and is not counted.
    void endsWithItsContext()
    {
        auto context = std::make_unique<QObject>();
        int calls = 0;
        EventHub::subscribe<Ping>(context.get(), [&](const Ping &) { ++calls; });
        EventHub::publish(Ping{});
        QCOMPARE(EventHub::subscriberCount<Ping>(), 1);
        context.reset();
        EventHub::publish(Ping{});
        QCOMPARE(calls, 1);
        QCOMPARE(EventHub::subscriberCount<Ping>(), 0);
    }

    // A handler may end its own subscription, add one, or publish again while being served.
    void handlersMayChangeTheHub()
    {
        auto context = std::make_unique<QObject>();
        int first = 0;
        int later = 0;
        EventHub::subscribe<Ping>(context.get(), [&](const Ping &p) {
            ++first;
            context.reset();
            EventHub::subscribe<Ping>(nullptr, [&](const Ping &) { ++later; });
            if (p.value == 0)
                EventHub::publish(Ping{1});
        });
        EventHub::publish(Ping{0});
        QCOMPARE(first, 1);
        // The nested publish reached the subscriber added meanwhile; the first one was gone.
        QCOMPARE(later, 1);
        EventHub::publish(Ping{2});
        QCOMPARE(later, 2);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestEventHub)
#include "tst_event_hub.moc"
