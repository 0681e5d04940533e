#include "app/modules/pending/price_groups_controller.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

PriceGroupsController::PriceGroupsController(QObject *parent)
    : QObject(parent)
{
    getData();
}

void PriceGroupsController::getData()
{
    QCoro::connect(api::list<PriceGroupModel>(u"inventory/price-groups/get/all"_s), this,
                   [this](api::Result<QList<PriceGroupModel>> groups) {
                       if (api::failureToast(groups))
                           priceGroups.assign(std::move(*groups));
                   });
}
