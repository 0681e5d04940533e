#include "app/modules/mpin/helpers/session_actions.h"

#include "app/core/container.h"
#include "app/routes/controller_registry.h"
#include "app/session/session_state.h"
#include "app/utils/log.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

void SessionActions::logout(bool keepSession)
{
    if (auto *session = SessionState::instance())
        QCoro::connect(session->logoutV2(keepSession), session, [](bool) {});
}

void SessionActions::switchBusiness()
{
    QObject *subscription = ControllerRegistry::put(u"SubscriptionController"_s);
    if (!subscription ||
        !QMetaObject::invokeMethod(subscription, "switchToBusinessDialog", Qt::DirectConnection))
        writeLog(u"[WARNING] The business switch is not available"_s);
}
