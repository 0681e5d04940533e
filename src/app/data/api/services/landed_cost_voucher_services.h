#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged.h"
#include "app/data/models/landed_cost_voucher_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// Landed cost vouchers: the server's pages (sorted and filtered as the query says) of the
// selected location, one voucher in full, its creation, update and removal. Failures are told
// by the client's text, the removal's also by its own.
class LandedCostVoucherServices
{
public:
    // GET "landed-cost/get?" with the query and the selected location last.
    static QCoro::Task<api::Result<api::Page<LandedCostVoucherModel>>>
    getVouchers(api::Query query);
    static QCoro::Task<api::Result<LandedCostVoucherModel>> getVoucherData(QString id);
    // The location's latest vouchers, the list's first page; a failure is not told, as the save
    // that looks there after an unanswered one says it.
    static QCoro::Task<api::Result<QList<LandedCostVoucherModel>>> latestVouchers();
    // A write's time-out is not told either: the entry's save says the voucher may have been
    // saved.
    static QCoro::Task<api::Result<bool>> postVoucher(QByteArray body);
    static QCoro::Task<api::Result<bool>> patchtVoucher(QByteArray body, QString id);
    static QCoro::Task<api::Result<bool>> deleteVoucher(QString id);
};
