#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/production_voucher_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// Bills of materials and production vouchers. The lists read a server page ("pageNo", "limit")
// off the UI thread. A write holds only when the reply's "success" is the JSON value true (false
// otherwise, told by nothing). Every failure comes back untold: the list, the entry's save or the
// delete over the call tells it once, in the client's text. Ids go into the path encoded, so no
// id can reach another resource.
class ManufacturingServices
{
public:
    // GET "manufacturing/bom/get/all?" with the query as given.
    static QCoro::Task<api::Result<api::Page<BillOfMaterialModel>>> getBoms(api::Query query);
    // POST "manufacturing/bom/create" with the body.
    static QCoro::Task<api::Result<bool>> createBom(QByteArray body);
    // PATCH "manufacturing/bom/update/" and the id (nothing after the slash when it is empty).
    static QCoro::Task<api::Result<bool>> updateBom(QByteArray body, QString id);

    // GET "manufacturing/voucher/get/all?" with the query as given.
    static QCoro::Task<api::Result<api::Page<ProductionVoucherModel>>>
    getVouchers(api::Query query);
    static QCoro::Task<api::Result<bool>> createVoucher(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateVoucher(QByteArray body, QString id);
    // DELETE "manufacturing/voucher/delete/" and the id, with an empty body.
    static QCoro::Task<api::Result<bool>> deleteVoucher(QString id);
};
