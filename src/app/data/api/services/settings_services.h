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

// The settings area's server calls: custom fields, business and user settings, voucher series
// and the playground data. Bodies are JSON text; the selected location is the session's
// (api::selectedLocationId), and the right to change settings is the caller's to ask
// (guarded::allowed). Failures come back untold as the result's error (the screen that asked
// tells them); a write gives the reply object once the server granted it ("success": true), any
// other answer being a refusal (service_reply::isRefusal).
class SettingsServices
{
public:
    static QCoro::Task<api::Result<QList<CustomFieldWidgetModel>>> getAllCustomField(QString ref);
    static QCoro::Task<api::Result<boost::json::object>> addCustomField(QString ref,
                                                                        QByteArray body);
    static QCoro::Task<api::Result<boost::json::object>> updateCustomField(QString id,
                                                                           QByteArray body);
    static QCoro::Task<api::Result<boost::json::object>> deleteCustomField(QString id);

    // The saved record as the server sends it back once it granted the save ("success": true); a
    // reply that refuses, lacks the grant or holds no record is a refusal, with the server's
    // "response" only when it said "success": false (another reply's words may read "Updated").
    static QCoro::Task<api::Result<BusinessSettings>> updateBusinessSettings(QByteArray body);
    static QCoro::Task<api::Result<UserSettingsModel>> updateUserSettings(QByteArray body);

    // The series of the selected location.
    static QCoro::Task<api::Result<QList<VoucherSeriesModel>>> getVoucherSeries();
    static QCoro::Task<api::Result<boost::json::object>> createVoucherSeries(QByteArray body);
    static QCoro::Task<api::Result<boost::json::object>> updateVoucherSeries(QByteArray body,
                                                                             QString id);
    static QCoro::Task<api::Result<boost::json::object>> applyDefualtVoucherSeries(QString id);

    // The reply's "data" object when "success" is not false; a reply without one is a refusal.
    // The query's keys and values are percent-encoded here.
    static QCoro::Task<api::Result<boost::json::object>>
    getPlaygroudData(QList<QPair<QString, QString>> query);
};
