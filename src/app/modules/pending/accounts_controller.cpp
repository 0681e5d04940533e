#include "app/modules/pending/accounts_controller.h"

#include "app/helpers/settings_services.h"

#include <QPointer>

#include <QCoroTask>

VoucherSeriesController::VoucherSeriesController(QObject *parent)
    : QObject(parent)
{
    getData();
}

void VoucherSeriesController::getData()
{
    Q_EMIT reloadRequested(QStringLiteral("getData"));
    QCoro::connect(SettingsServices::getVoucherSeries(), this,
                   [this](api::Result<QList<VoucherSeriesModel>> series) {
                       if (series)
                           voucherSeries.assign(std::move(*series));
                   });
}
