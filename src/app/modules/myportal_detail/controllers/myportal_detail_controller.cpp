#include "app/modules/myportal_detail/controllers/myportal_detail_controller.h"

#include "app/session/session_state.h"

MyportalDetailController::MyportalDetailController(QObject *parent)
    : QObject(parent)
{
    getData();
}

void MyportalDetailController::getData()
{
    if (auto *session = SessionState::instance())
        employee = session->hrmUser();
}
