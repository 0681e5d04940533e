#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"

#include "app/session/session_state.h"

MyportalSettingsController::MyportalSettingsController(QObject *parent)
    : QObject(parent)
{
    getData();
}

void MyportalSettingsController::getData()
{
    if (auto *session = SessionState::instance())
        employee = session->hrmUser();
}
