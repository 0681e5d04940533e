#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/stage_item_model.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// "/lead-detail": one lead as the server has it, with its pipeline's stages. Only the latest
// load changes what is shown, and a failed one keeps the lead shown so far.
class LeadDetailController : public QObject
{
    Q_OBJECT
public:
    explicit LeadDetailController(const std::optional<route_args::LeadDetail> &arguments =
                                      PageStack::arguments(routes::leadDetail),
                                  QObject *parent = nullptr);

    api::SingleRecord<StageItemModel> leadData;
    // The large window's tab: 0 Activity, 1 Notes, 2 Call, 3 Meetings.
    Rx<int> segmentIndex{0};
    // The small window's tab: 0 Info, 1 Activity, 2 Notes, 3 Call, 4 Meetings.
    Rx<int> tabIndex{0};
    // The info panel's list: 0 the general fields, 1 the additional ones.
    Rx<int> infoSection{0};

    static QStringList segmentTitles();
    // The small window's tabs.
    static QStringList tabTitles();
    // A meeting's length in words: "0 minutes", "1 hour 1 minute", "2 hours 30 minutes".
    static QString formatDuration(int minutes);
    // The large window's heading over the chosen tab.
    QString getAppbarTitle() const;
    // The lead's data lines of the "general" group, then of the "additional" one, in order.
    QList<stage_item_model::DataLine> getGeneralField() const;
    QList<stage_item_model::DataLine> getAdditionalField() const;
    // The place of the lead's stage among its pipeline's stages; -1 when it is not there.
    int currentStageIndex() const;
    // The pipeline's word for one lead ("Lead"), empty before the first load.
    QString singularName() const;

    // Loads `id` (the route's lead, or another).
    void getData(QString id);
    // The lead moved to `stageId` once the user confirms; its own stage is refused.
    QCoro::Task<> changeStageHandler(QString stageId, QWidget *context = nullptr);

private:
    QString m_id;
};
