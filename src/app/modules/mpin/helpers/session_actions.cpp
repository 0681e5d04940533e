#include "app/modules/mpin/helpers/session_actions.h"

#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/session/session_state.h"
#include "app/utils/log.h"
#include "app/utils/start_task.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

void SessionActions::logout(bool keepSession)
{
    if (auto *session = SessionState::instance())
        startTask(session->logoutV2(keepSession));
}

void SessionActions::switchBusiness()
{
    if (auto *switching = provided::find<BusinessSwitching>())
        switching->switchToBusinessDialog();
    else
        writeLog(u"[WARNING] The business switch is not available"_s);
}
