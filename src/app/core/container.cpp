#include "app/core/container.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Holds a closed scope's objects until the event loop has finished the event that closed it.
class DeferredRelease : public QObject
{
public:
    explicit DeferredRelease(std::vector<std::shared_ptr<void>> objects)
        : m_objects(std::move(objects))
    {}
    // In the order taken: newest first.
    ~DeferredRelease() override
    {
        for (auto &object : m_objects)
            object.reset();
    }
    DeferredRelease(const DeferredRelease &) = delete;
    DeferredRelease &operator=(const DeferredRelease &) = delete;

private:
    std::vector<std::shared_ptr<void>> m_objects;
};

} // namespace

Container &Container::instanceOf()
{
    static Container container;
    return container;
}

bool Container::removeKey(const Key &key, bool force)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end() || (it->permanent && !force))
        return false;
    // Move the object out first: its destructor may look things up in the container.
    std::shared_ptr<void> object = std::move(it->object);
    m_entries.erase(it);
    object.reset();
    return true;
}

// Newest first, so that a controller never outlives one it was created after.
template<typename Pred>
void Container::removeWhere(Pred pred, bool force)
{
    for (const Key &key : keysNewestFirst(pred))
        removeKey(key, force);
}

template<typename Pred>
std::vector<std::shared_ptr<void>> Container::takeWhere(Pred pred, bool force)
{
    std::vector<std::shared_ptr<void>> taken;
    for (const Key &key : keysNewestFirst(pred)) {
        auto it = m_entries.find(key);
        if (it == m_entries.end() || (it->permanent && !force))
            continue;
        if (it->object)
            taken.push_back(std::move(it->object));
        m_entries.erase(it);
    }
    return taken;
}

template<typename Pred>
QList<Container::Key> Container::keysNewestFirst(Pred pred) const
{
    QList<QPair<quint64, Key>> doomed;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (pred(*it))
            doomed.append({it->order, it.key()});
    }
    std::sort(doomed.begin(), doomed.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<Key> keys;
    keys.reserve(doomed.size());
    for (const auto &entry : doomed)
        keys.append(entry.second);
    return keys;
}

void Container::releaseDeferred()
{
    const QList<QPointer<QObject>> pending = std::exchange(m_deferred, {});
    for (const QPointer<QObject> &holder : pending)
        delete holder.data();
}

void Container::deleteTemporary()
{
    instanceOf().removeWhere([](const Entry &entry) { return !entry.permanent; }, false);
}

void Container::reset()
{
    Container &self = instanceOf();
    self.releaseDeferred();
    self.removeWhere([](const Entry &) { return true; }, true);
    self.m_activeScope = 0;
    self.m_sessionScope = 0;
}

Container::Scope Container::openScope()
{
    return ++instanceOf().m_scopeCounter;
}

Container::Scope Container::activeScope()
{
    return instanceOf().m_activeScope;
}

void Container::setActiveScope(Scope scope)
{
    instanceOf().m_activeScope = scope;
}

void Container::closeScope(Scope scope)
{
    if (scope == 0)
        return;
    Container &self = instanceOf();
    if (self.m_activeScope == scope)
        self.m_activeScope = 0;
    std::vector<std::shared_ptr<void>> objects = self.takeWhere(
        [scope](const Entry &entry) { return !entry.permanent && entry.scope == scope; }, false);
    if (objects.empty())
        return;
    // Without an event loop nothing would ever delete them.
    if (!QCoreApplication::instance()) {
        for (auto &object : objects)
            object.reset();
        return;
    }
    self.m_deferred.removeAll(QPointer<QObject>());
    auto *holder = new DeferredRelease(std::move(objects));
    self.m_deferred.append(holder);
    holder->deleteLater();
}

qsizetype Container::scopeSize(Scope scope)
{
    const auto &entries = instanceOf().m_entries;
    return std::count_if(entries.cbegin(), entries.cend(),
                         [scope](const Entry &entry) { return entry.scope == scope; });
}

Container::Scope Container::sessionScope()
{
    Container &self = instanceOf();
    if (self.m_sessionScope == 0)
        self.m_sessionScope = openScope();
    return self.m_sessionScope;
}

void Container::endSession()
{
    Container &self = instanceOf();
    const Scope ending = std::exchange(self.m_sessionScope, 0);
    closeScope(ending);
}
