#pragma once

// Stand-in for the CRM board's controller until the CRM feature lands; that feature replaces
// this file with its own controller, providing the same interfaces. Only what the live updates and
// the custom fields use is here: the observable list of the active pipeline's stages, each with its
// leads, in board order, and the CRM settings whose lead sources the "Lead Sources" fields offer.

#include "app/core/rx.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/stage_item_model.h"
#include "app/helpers/picker_sources.h"

#include <QObject>

class CrmLandingController
    : public QObject
    , public LeadSourceListSource
{
    Q_OBJECT
public:
    using QObject::QObject;

    RxList<StageModel> stages;
    Rx<CRMModuleSettings> crmModuleSettings;

    QList<LeadSourceModel> leadSourceList() const override
    {
        return crmModuleSettings.get().leadSources;
    }
};
