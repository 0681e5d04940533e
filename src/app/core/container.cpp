#include "app/core/container.h"

#include <algorithm>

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
    QList<QPair<quint64, Key>> doomed;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (pred(*it))
            doomed.append({it->order, it.key()});
    }
    std::sort(doomed.begin(), doomed.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : doomed)
        removeKey(entry.second, force);
}

void Container::deleteTemporary()
{
    instanceOf().removeWhere([](const Entry &entry) { return !entry.permanent; }, false);
}

void Container::reset()
{
    Container &self = instanceOf();
    self.removeWhere([](const Entry &) { return true; }, true);
    self.m_activeScope = 0;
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
    self.removeWhere(
        [scope](const Entry &entry) { return !entry.permanent && entry.scope == scope; }, false);
}

qsizetype Container::scopeSize(Scope scope)
{
    const auto &entries = instanceOf().m_entries;
    return std::count_if(entries.cbegin(), entries.cend(),
                         [scope](const Entry &entry) { return entry.scope == scope; });
}
