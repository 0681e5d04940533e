#include "app/helpers/alert_helper.h"

#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

QString getCurrencySymbol()
{
    // Before sign-in there is no location yet: the default currency applies, as it does for a
    // location without one.
    const SessionState *session = SessionState::instance();
    if (!session)
        return u"₹"_s;
    const std::optional<QString> symbol = session->currency().symbol;
    return symbol && !symbol->isEmpty() ? *symbol : u"N/A"_s;
}
