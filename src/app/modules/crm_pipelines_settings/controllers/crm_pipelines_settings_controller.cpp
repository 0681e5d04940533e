#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/master_list.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

CrmPipelinesSettingsController::CrmPipelinesSettingsController(QObject *parent)
    : QObject(parent)
    , pipelines([] { return CrmServices::getAllPipelines(); },
                crm_failures::told(crm_failures::pipelines))
{
    startTask(getData());
}

QCoro::Task<> CrmPipelinesSettingsController::getData()
{
    co_await master_list::reload(&pipelines);
}

QCoro::Task<bool> CrmPipelinesSettingsController::statusChangeHandler(PipeLineModel pipeline)
{
    QPointer self(this);
    pipeline.isActive = !pipeline.isActive.value_or(false);
    const api::Result<bool> kept =
        co_await CrmServices::updatePipeLine(codec::encodeBytes(codec::write(pipeline)));
    if (!kept)
        api::failureToast(kept.error(), crm_failures::told(crm_failures::pipelineUpdated));
    if (!self)
        co_return false;
    if (!kept) {
        // Nothing of the list changed; its watchers redraw the switch where it was.
        Q_EMIT pipelines.changed();
        co_return false;
    }
    co_await getData();
    co_return true;
}

QString CrmPipelinesSettingsController::nameOrNone(const std::optional<QString> &name)
{
    return name && !name->isEmpty() ? *name : u"N/A"_s;
}
