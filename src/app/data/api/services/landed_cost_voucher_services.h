#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged.h"
#include "app/data/models/landed_cost_voucher_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// Landed cost vouchers: the server's pages (sorted and filtered as the query says) of the
// selected location, one voucher in full, its creation, update and removal. Nothing is told
// here: the screens tell a failure in the client's text, a failed removal then
// landed_cost_failures::deleted.
namespace landed_cost_failures {
inline const QString deleted = QStringLiteral("Voucher Delete Failed");
} // namespace landed_cost_failures

class LandedCostVoucherServices
{
public:
    // GET "landed-cost/get?" with the query and the selected location last.
    static QCoro::Task<api::Result<api::Page<LandedCostVoucherModel>>>
    getVouchers(api::Query query);
    static QCoro::Task<api::Result<LandedCostVoucherModel>> getVoucherData(QString id);
    // The location's latest vouchers, the list's first page (the save looks there after an
    // unanswered one).
    static QCoro::Task<api::Result<QList<LandedCostVoucherModel>>> latestVouchers();
    // A write's failure as it came: the entry's save tells it, a time-out as a voucher that may
    // have been saved.
    static QCoro::Task<api::Result<bool>> postVoucher(QByteArray body);
    static QCoro::Task<api::Result<bool>> patchtVoucher(QByteArray body, QString id);
    static QCoro::Task<api::Result<bool>> deleteVoucher(QString id);
};
