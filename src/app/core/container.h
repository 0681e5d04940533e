#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

// The application's dependency container: long-lived singletons and per-route controllers are
// registered here by type (and an optional tag) and looked up by the screens that need them.
// The container owns what it holds. Registering a type that is already registered is ignored,
// so a route binding may run twice without replacing a live controller.
//
// Scopes tie registrations to a route: whatever is registered (and not ignored) while a scope is
// active belongs to it, unless it is permanent, and closeScope() deletes it once the current event
// has been handled. The top-level navigator opens one scope per page and closes it when the page
// leaves the stack, so a handler of a controller may navigate away from its own route.
// Outside the class: a nested struct with member initialisers cannot be a default argument of
// its enclosing class's members (GCC accepts it, the standard and clang do not).
struct ContainerOptions
{
    QString tag;
    // Survives deleteTemporary() and every scope: the process-wide singletons (the session
    // controller itself, the theme, the network watch).
    bool permanent = false;
    // Belongs to the signed-in session rather than to the active page: the long-lived lists and
    // controllers that several screens of one login share. endSession() ends them all.
    bool session = false;
};

class Container
{
public:
    // 0 is "no scope": such registrations live until removed or deleteTemporary().
    using Scope = quint64;

    using Options = ContainerOptions;

    template<typename T>
    static T *put(T *instance, Options options = {})
    {
        std::unique_ptr<T> owned(instance);
        Entry &entry = instanceOf().slot(key<T>(options.tag));
        if (entry.object || entry.factory)
            return entry.object ? static_cast<T *>(entry.object.get()) : find<T>(options.tag);
        entry.object =
            std::shared_ptr<void>(owned.release(), [](void *p) { delete static_cast<T *>(p); });
        instanceOf().stamp(entry, options);
        return instance;
    }

    // The factory runs on the first find(); nothing is created before a screen asks for it.
    template<typename T>
    static void lazyPut(std::function<T *()> factory, Options options = {})
    {
        Entry &entry = instanceOf().slot(key<T>(options.tag));
        if (entry.object || entry.factory)
            return;
        entry.factory = [factory]() -> std::shared_ptr<void> {
            return std::shared_ptr<void>(factory(), [](void *p) { delete static_cast<T *>(p); });
        };
        instanceOf().stamp(entry, options);
    }

    template<typename T>
    static T *find(const QString &tag = {})
    {
        Container &self = instanceOf();
        auto it = self.m_entries.find(key<T>(tag));
        if (it == self.m_entries.end())
            return nullptr;
        if (!it->object && it->factory)
            it->object = it->factory();
        return static_cast<T *>(it->object.get());
    }

    template<typename T>
    static bool isRegistered(const QString &tag = {})
    {
        return instanceOf().m_entries.contains(key<T>(tag));
    }

    // True once the lazy factory has run (or the object was put directly).
    template<typename T>
    static bool isPrepared(const QString &tag = {})
    {
        auto &entries = instanceOf().m_entries;
        auto it = entries.find(key<T>(tag));
        return it != entries.end() && it->object;
    }

    template<typename T>
    static bool remove(const QString &tag = {}, bool force = false)
    {
        return instanceOf().removeKey(key<T>(tag), force);
    }

    // Deletes everything that was not registered as permanent, newest first, so that a
    // controller never outlives one it was created after.
    static void deleteTemporary();
    // Deletes everything; used at process end and between tests.
    static void reset();

    // A new scope id; it is not made active.
    static Scope openScope();
    static Scope activeScope();
    static void setActiveScope(Scope scope);
    // Unregisters what the scope holds at once and deletes it, newest first, after the current
    // event (a deferred delete; at once when there is no application object). Permanent
    // registrations never belong to a scope. When the scope was the active one, no scope is
    // active afterwards.
    static void closeScope(Scope scope);
    // How many registrations the scope holds.
    static qsizetype scopeSize(Scope scope);

    // The signed-in session's scope, opened by the first registration with `session` set.
    // endSession() closes it as closeScope() does (a logout or a switch of business or year), so
    // nothing of one login reaches the next: the next registration opens a fresh scope.
    static Scope sessionScope();
    static void endSession();

    // Makes a scope active for its lifetime and restores the previous one.
    class ScopeGuard
    {
    public:
        explicit ScopeGuard(Scope scope)
            : m_previous(activeScope())
        {
            setActiveScope(scope);
        }
        ~ScopeGuard() { setActiveScope(m_previous); }
        ScopeGuard(const ScopeGuard &) = delete;
        ScopeGuard &operator=(const ScopeGuard &) = delete;

    private:
        Scope m_previous;
    };

private:
    // The mangled type name is unique per type in one program and hashes without help.
    using Key = QString;
    struct Entry
    {
        std::shared_ptr<void> object;
        std::function<std::shared_ptr<void>()> factory;
        bool permanent = false;
        quint64 order = 0;
        Scope scope = 0;
    };

    template<typename T>
    static Key key(const QString &tag)
    {
        return QLatin1StringView(typeid(T).name()) + u'#' + tag;
    }

    static Container &instanceOf();
    Entry &slot(const Key &key) { return m_entries[key]; }
    void stamp(Entry &entry, const Options &options)
    {
        entry.permanent = options.permanent;
        entry.order = ++m_counter;
        if (options.permanent)
            entry.scope = 0;
        else
            entry.scope = options.session ? sessionScope() : m_activeScope;
    }
    bool removeKey(const Key &key, bool force);
    // Removes the matching entries newest first, deleting each object as its entry goes.
    template<typename Pred>
    void removeWhere(Pred pred, bool force);
    // Removes the matching entries and hands their objects back, newest first.
    template<typename Pred>
    std::vector<std::shared_ptr<void>> takeWhere(Pred pred, bool force);
    template<typename Pred>
    QList<Key> keysNewestFirst(Pred pred) const;
    // Deletes what closed scopes left for later, oldest batch first.
    void releaseDeferred();

    QHash<Key, Entry> m_entries;
    quint64 m_counter = 0;
    Scope m_activeScope = 0;
    Scope m_scopeCounter = 0;
    Scope m_sessionScope = 0;
    // The holders of objects waiting for their deferred delete; reset() deletes them at once.
    QList<QPointer<QObject>> m_deferred;
};
