#include "app/helpers/template_values/template_value_context.h"

#include "app/session/session_state.h"

TemplateValueContext TemplateValueContext::fromSession()
{
    TemplateValueContext context;
    const SessionState *session = SessionState::instance();
    if (!session)
        return context;
    context.business = session->business();
    context.location = session->selectedLocation();
    context.locations = session->locations();
    if (context.locations.isEmpty() && context.business.locations)
        context.locations = *context.business.locations;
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
