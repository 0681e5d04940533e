#include "app/data/api/services/manufacturing_services.h"

#include "app/data/api/services/catalogue_calls.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<BillOfMaterialModel>>>
ManufacturingServices::getBoms(api::Query query)
{
    co_return co_await api::page<BillOfMaterialModel>(u"manufacturing/bom/get/all"_s,
                                                      std::move(query));
}

QCoro::Task<api::Result<bool>> ManufacturingServices::createBom(QByteArray body)
{
    return catalogue_calls::granted(u"POST"_s, u"manufacturing/bom/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> ManufacturingServices::updateBom(QByteArray body, QString id)
{
    return catalogue_calls::granted(
        u"PATCH"_s, u"manufacturing/bom/update/"_s + catalogue_calls::segment(id), std::move(body));
}

QCoro::Task<api::Result<api::Page<ProductionVoucherModel>>>
ManufacturingServices::getVouchers(api::Query query)
{
    co_return co_await api::page<ProductionVoucherModel>(u"manufacturing/voucher/get/all"_s,
                                                         std::move(query));
}

QCoro::Task<api::Result<bool>> ManufacturingServices::createVoucher(QByteArray body)
{
    return catalogue_calls::granted(u"POST"_s, u"manufacturing/voucher/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> ManufacturingServices::updateVoucher(QByteArray body, QString id)
{
    return catalogue_calls::granted(
        u"PATCH"_s, u"manufacturing/voucher/update/"_s + catalogue_calls::segment(id),
        std::move(body));
}

QCoro::Task<api::Result<bool>> ManufacturingServices::deleteVoucher(QString id)
{
    return catalogue_calls::granted(
        u"DELETE"_s, u"manufacturing/voucher/delete/"_s + catalogue_calls::segment(id), {});
}
