#include "app/session/session_controllers.h"

using namespace Qt::StringLiterals;

namespace {

QList<SessionControllers::Entry> &entries()
{
    static QList<SessionControllers::Entry> all;
    return all;
}

} // namespace

void SessionControllers::provide(const Entry &entry)
{
    for (Entry &existing : entries()) {
        if (existing.kind.is(entry.kind)) {
            existing = entry;
            return;
        }
    }
    entries().append(entry);
}

void SessionControllers::start(Phase phase, const QString &userType)
{
    const bool portal = userType == u"orvane_hrm_user";
    if (!portal && userType != u"orvane_user")
        return;
    // A copy: a controller's constructor may provide or register more.
    const QList<Entry> all = entries();
    for (const Entry &entry : all) {
        if (entry.phase != phase || (portal && !entry.portalUsers && !entry.portalOnly) ||
            (!portal && entry.portalOnly))
            continue;
        if (entry.when && !entry.when())
            continue;
        entry.kind.put({.tag = {}, .permanent = false, .session = true});
    }
}

void SessionControllers::end()
{
    Container::endSession();
}

QList<SessionControllers::Entry> SessionControllers::provided()
{
    return entries();
}
