#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>

#include <QCoroTask>

// The business's pipelines, active or not, as "/crm-pipelines-settings" lists them.
class CrmPipelinesSettingsController : public QObject
{
    Q_OBJECT
public:
    explicit CrmPipelinesSettingsController(QObject *parent = nullptr);

    // Every pipeline, in the server's order; a failed load keeps what was shown.
    api::RecordList<PipeLineModel> pipelines;

    // Loads the list; completes once the load is over.
    QCoro::Task<> getData();
    // Switches `pipeline` on (also one never switched) or off: the whole record goes to the
    // server, and the list shows the change once the server has kept it and the list is read
    // again. A refusal leaves the list, and so the switch, as it was. True when kept.
    QCoro::Task<bool> statusChangeHandler(PipeLineModel pipeline);

    // "N/A" for a name the pipeline lacks.
    static QString nameOrNone(const std::optional<QString> &name);
};
