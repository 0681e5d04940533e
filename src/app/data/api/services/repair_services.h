#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/repair_device_model.h"

// The device searches of repair jobs. Both show their failures: the client's text, then one
// naming what failed.
class RepairServices
{
public:
    // GET "repair/device/search?search=<text as typed>".
    static QCoro::Task<api::Result<QList<RepairDeviceModel>>> getDevicesSearch(QString text);
    // GET "repair/model/search?search=<text as typed>" and, when given, the filter's pairs
    // ("device=<id>"; an empty id still sends "device=").
    static QCoro::Task<api::Result<QList<RepairDeviceModelModel>>>
    getModelsSearch(QString text, api::Query filter = {});
};
