#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/user_settings_model.h"
#include "app/data/models/voucher_series_model.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

#include <optional>

// The settings area's server calls: custom fields, business and user settings, voucher series
// and the playground data. Bodies are JSON text. The calls that depend on the session (the
// permission to change settings, the selected location) read the session controller.
class SettingsServices
{
public:
    static QCoro::Task<api::Result<QList<CustomFieldWidgetModel>>> getAllCustomField(QString ref);
    static QCoro::Task<bool> addCustomField(QString ref, QByteArray body);
    static QCoro::Task<bool> updateCustomField(QString id, QByteArray body);
    static QCoro::Task<bool> deleteCustomField(QString id);

    // Refused without a request when the user may not modify settings.
    static QCoro::Task<std::optional<BusinessSettings>> updateBusinessSettings(QByteArray body);
    static QCoro::Task<std::optional<UserSettingsModel>> updateUserSettings(QByteArray body);

    // The series of the selected location.
    static QCoro::Task<api::Result<QList<VoucherSeriesModel>>> getVoucherSeries();
    static QCoro::Task<bool> createVoucherSeries(QByteArray body);
    static QCoro::Task<bool> updateVoucherSeries(QByteArray body, QString id);
    static QCoro::Task<bool> applyDefualtVoucherSeries(QString id);

    // The query's keys and values are percent-encoded here.
    static QCoro::Task<std::optional<boost::json::object>>
    getPlaygroudData(QList<QPair<QString, QString>> query);
};
