#include "app/routes/controller_registry.h"

#include "app/routes/navigation_controller.h"
#include "app/routes/placeholder_controller.h"
#include "app/session/userstate_controller.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// The core's own controllers. A feature's controllers come from its library
// (ControllerRegistry::provide), with the reload hook where the nested menu reloads its list.
constinit const ControllerKind kinds[] = {
    ControllerKind::of<NavigationController>(),
    ControllerKind::of<UserstateController>(),
};

QList<ControllerKind> &providedKinds()
{
    static QList<ControllerKind> provided;
    return provided;
}

} // namespace

void ControllerRegistry::provide(const ControllerKind &kind)
{
    QList<ControllerKind> &provided = providedKinds();
    for (ControllerKind &existing : provided) {
        if (existing.name == kind.name) {
            existing = kind;
            return;
        }
    }
    provided.append(kind);
}

const ControllerKind *ControllerRegistry::kind(QStringView name)
{
    for (const ControllerKind &kind : providedKinds()) {
        if (kind.name == name)
            return &kind;
    }
    for (const ControllerKind &kind : kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

void ControllerRegistry::lazyPut(const QString &name)
{
    if (const ControllerKind *k = kind(name))
        return k->lazyPut();
    Container::lazyPut<PlaceholderController>([name] { return new PlaceholderController(name); },
                                              {.tag = name, .permanent = false});
}

QObject *ControllerRegistry::put(const QString &name, bool permanent)
{
    if (const ControllerKind *k = kind(name))
        return k->put(permanent);
    if (Container::isRegistered<PlaceholderController>(name))
        return Container::find<PlaceholderController>(name);
    return Container::put(new PlaceholderController(name), {.tag = name, .permanent = permanent});
}

QObject *ControllerRegistry::find(const QString &name)
{
    if (const ControllerKind *k = kind(name))
        return k->find();
    return Container::find<PlaceholderController>(name);
}

bool ControllerRegistry::isRegistered(const QString &name)
{
    if (const ControllerKind *k = kind(name))
        return k->isRegistered();
    return Container::isRegistered<PlaceholderController>(name);
}

bool ControllerRegistry::remove(const QString &name, bool force)
{
    if (const ControllerKind *k = kind(name))
        return k->remove(force);
    return Container::remove<PlaceholderController>(name, force);
}

bool ControllerRegistry::reload(const QString &name, const QString &handler)
{
    QObject *controller = find(name);
    if (!controller)
        return false;
    if (const ControllerKind *k = kind(name)) {
        // A controller type that landed without its reload hook: the menu would silently show a
        // stale list, so say so loudly while developing.
        if (!k->reload) {
            qCritical().noquote() << name << u"has no reload hook for"_s << handler;
            Q_ASSERT_X(false, "ControllerRegistry::reload",
                       "controller kind lacks its reload hook");
            return false;
        }
        k->reload(controller);
        return true;
    }
    static_cast<PlaceholderController *>(controller)->call(handler);
    return true;
}
