#include "app/helpers/template_values/template_value_context.h"

#include "app/session/session_state.h"

#include <algorithm>

TemplateValueContext TemplateValueContext::fromSession()
{
    TemplateValueContext context;
    const SessionState *session = SessionState::instance();
    if (!session)
        return context;
    context.business = session->business();
    context.location = session->selectedLocation();
    // The user's locations, then any other of the business's: a document of a branch the user
    // does not work at still prints that branch's address.
    context.locations = session->locations();
    for (const LocationModel &l : context.business.locations.value_or(QList<LocationModel>())) {
        const bool known = std::any_of(context.locations.cbegin(), context.locations.cend(),
                                       [&l](const LocationModel &k) { return k.id == l.id; });
        if (!known)
            context.locations.append(l);
    }
    context.upiId = session->businessSettings().generalSettings.upiId;
    context.currency = session->currency();
    return context;
}

const LocationModel &
TemplateValueContext::addressLocation(const std::optional<QString> &documentLocation) const
{
    if (documentLocation && !documentLocation->isEmpty()) {
        if (location.id == documentLocation)
            return location;
        for (const LocationModel &l : locations) {
            if (l.id == documentLocation)
                return l;
        }
    }
    return location;
}

QString
TemplateValueContext::locationOrBusinessName(const std::optional<QString> &documentLocation) const
{
    if (documentLocation && location.id == documentLocation)
        return location.name.value_or(QString());
    return business.name.value_or(QString());
}
