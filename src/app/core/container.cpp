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

void Container::deleteTemporary()
{
    Container &self = instanceOf();
    QList<QPair<quint64, Key>> doomed;
    for (auto it = self.m_entries.cbegin(); it != self.m_entries.cend(); ++it) {
        if (!it->permanent)
            doomed.append({it->order, it.key()});
    }
    std::sort(doomed.begin(), doomed.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : doomed)
        self.removeKey(entry.second, false);
}

void Container::reset()
{
    Container &self = instanceOf();
    QList<QPair<quint64, Key>> all;
    for (auto it = self.m_entries.cbegin(); it != self.m_entries.cend(); ++it)
        all.append({it->order, it.key()});
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : all)
        self.removeKey(entry.second, true);
}
