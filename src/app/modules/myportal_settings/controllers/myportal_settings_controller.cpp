#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/settings_helper.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"

#include <QPointer>

using namespace Qt::StringLiterals;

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

QCoro::Task<> MyportalSettingsController::setTheme(QString id)
{
    auto *session = SessionState::instance();
    if (!session)
        co_return;
    SettingsModel settings = session->settings();
    settings.theme = builtInThemeById(id);
    session->settings = settings;
    QPointer self(this);
    const bool saved = co_await SettingsHelper::saveSettings();
    if (!self)
        co_return;
    if (saved)
        snackbarV2(AlertType::success, u"Theme Changed, Please Restart App"_s);
    else
        snackbarV2(AlertType::error, u"Failed, Please try again"_s);
}
