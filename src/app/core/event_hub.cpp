#include "app/core/event_hub.h"

#include <QHash>
#include <QList>

#include <algorithm>

#include <memory>

namespace {

struct Subscription
{
    // Whether a context was given: a subscription whose context is gone is dropped.
    bool bound = false;
    QPointer<QObject> context;
    // Shared so that a dispatch in progress keeps the handler alive if it is dropped meanwhile.
    std::shared_ptr<const std::function<void(const void *)>> handler;

    bool alive() const { return !bound || context; }
};

QHash<std::type_index, QList<Subscription>> &subscriptions()
{
    static QHash<std::type_index, QList<Subscription>> all;
    return all;
}

} // namespace

void EventHub::add(std::type_index type, QObject *context, Erased handler)
{
    subscriptions()[type].append(
        {context != nullptr, context,
         std::make_shared<const std::function<void(const void *)>>(std::move(handler))});
}

void EventHub::dispatch(std::type_index type, const void *event)
{
    auto it = subscriptions().find(type);
    if (it == subscriptions().end())
        return;
    it->removeIf([](const Subscription &s) { return !s.alive(); });
    // A copy: handlers may subscribe, publish or clear while this runs.
    const QList<Subscription> current = *it;
    for (const Subscription &s : current) {
        if (s.alive())
            (*s.handler)(event);
    }
}

int EventHub::count(std::type_index type)
{
    const QList<Subscription> list = subscriptions().value(type);
    return int(
        std::count_if(list.cbegin(), list.cend(), [](const Subscription &s) { return s.alive(); }));
}

void EventHub::clear()
{
    subscriptions().clear();
}
