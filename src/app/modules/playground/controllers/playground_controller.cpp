#include "app/modules/playground/controllers/playground_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/business_switch_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

PlaygroundController::PlaygroundController(QObject *parent)
    : QObject(parent)
{}

void PlaygroundController::initHandler(QWidget *context)
{
    isSignUpRequired = false;
    nameController = QString();
    showDialog(context);
}

void PlaygroundController::showDialog(QWidget *context)
{
    Q_EMIT dialogRequested(context);
}

QCoro::Task<void> PlaygroundController::switchHandler(std::function<void()> closeDialog)
{
    // One lookup at a time.
    if (isLoading())
        co_return;
    const QString name = nameController();
    if (name.isEmpty()) {
        snackbarV2(AlertType::warning, u"Please Enter Playground Name First"_s);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    // The name goes as one query value, encoded by the service: "&" or "=" in it cannot add
    // parameters of their own.
    QList<QPair<QString, QString>> query;
    query.append({u"name"_s, name});
    const api::Result<boost::json::object> data =
        co_await SettingsServices::getPlaygroudData(std::move(query));
    if (!self)
        co_return;
    busy.release();
    Q_EMIT lookupFinished();
    if (!data) {
        // The server's answer without a playground leaves the dialog as it is, as before; only
        // a failed lookup says why.
        if (!service_reply::isRefusal(data.error()))
            api::failureToast(data.error());
        co_return;
    }
    try {
        const codec::Reader reader(*data);
        if (reader.flag("isSignUpRequired") == true)
            isSignUpRequired = true;
        if (const std::optional<boost::json::object> doc = reader.object("businessDoc")) {
            const codec::Reader document(*doc);
            BusinessModel business;
            business.id = document.text("_id");
            business.name = document.text("name");
            Playground marker;
            marker.isForPlayground = true;
            business.playground = marker;
            startTask(
                BusinessSwitchHelper::switchToBusinessHandler(business, std::move(closeDialog)));
        }
    } catch (const codec::ReadError &) {
        // A reply of another shape offers nothing to do.
    }
}

void PlaygroundController::openRegistration()
{
    Q_EMIT registrationRequested(nameController());
}
