#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <typeindex>
#include <utility>

// Where the core announces what happened (a live change from the server, a sign-in, a location
// switch) without knowing who listens: features subscribe to the event types they care about
// when they register, so the core never names a feature. An event is a plain struct declared
// next to whoever publishes it; the hub only routes it by type. Used on the GUI thread only.
class EventHub
{
public:
    // Calls `handler(const E &)` for every E published from now on, until `context` is destroyed
    // (never, for a null context: a feature's registration lasts as long as the process).
    template<typename E, typename F>
    static void subscribe(QObject *context, F &&handler)
    {
        add(std::type_index(typeid(E)), context, [h = std::forward<F>(handler)](const void *event) {
            h(*static_cast<const E *>(event));
        });
    }

    // Hands the event to its subscribers in the order they subscribed. A subscriber that
    // subscribes or publishes from its handler is served; one added meanwhile sees the next.
    template<typename E>
    static void publish(const E &event)
    {
        dispatch(std::type_index(typeid(E)), &event);
    }

    // How many subscribers of E are alive (tests ask).
    template<typename E>
    static int subscriberCount()
    {
        return count(std::type_index(typeid(E)));
    }

    // Forgets every subscription (tests start clean with it).
    static void clear();

private:
    using Erased = std::function<void(const void *)>;
    static void add(std::type_index type, QObject *context, Erased handler);
    static void dispatch(std::type_index type, const void *event);
    static int count(std::type_index type);
};
