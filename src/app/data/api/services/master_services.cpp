#include "app/data/api/services/master_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"
#include "app/data/json/codec.h"

#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

// Any answer of the server is a voucher taken; nothing is told here, as the entry's save tells
// a failure once, in its own words.
QCoro::Task<api::Result<bool>> voucherSent(QString method, QString path, QByteArray body)
{
    return api::call<bool>(std::move(method), std::move(path), std::move(body),
                           [](const boost::json::object &) { return true; });
}

} // namespace

QCoro::Task<api::Result<api::Page<AccountModel>>> MasterServices::searchAccounts(QString location,
                                                                                 api::Query query)
{
    query.prepend(qMakePair(u"location"_s, location));
    return api::page<AccountModel>(u"accounts/search/v2"_s, std::move(query));
}

namespace {

// A refusal comes with status 200 ("success": false, such as a name already in use) and must
// not pass for a saved account; it carries the server's reason for the screen to tell.
QCoro::Task<api::Result<AccountModel>> accountSent(QString method, QByteArray body)
{
    ApiReq::Result reply;
    if (method == u"PATCH"_s)
        reply = co_await ApiReq::patch(u"accounts"_s, std::move(body));
    else
        reply = co_await ApiReq::post(u"accounts"_s, std::move(body));
    if (!reply)
        co_return reply.error();
    if (!service_reply::isNotFalse(*reply))
        co_return service_reply::refusal(method, *reply);
    std::optional<api::Error> unreadable;
    try {
        co_return api::detail::readData<AccountModel>(*reply);
    } catch (const codec::ReadError &e) {
        unreadable = api::detail::unreadableData(method, u"accounts"_s, e);
    }
    api::detail::logFailure(*unreadable);
    co_return *unreadable;
}

} // namespace

QCoro::Task<api::Result<AccountModel>> MasterServices::createAccount(QByteArray body)
{
    return accountSent(u"POST"_s, std::move(body));
}

QCoro::Task<api::Result<AccountModel>> MasterServices::updateAccount(QByteArray body)
{
    return accountSent(u"PATCH"_s, std::move(body));
}

QCoro::Task<api::Result<QList<StockTransferModel>>> MasterServices::getStockTransfer()
{
    return api::list<StockTransferModel>(u"stockTransfer"_s);
}

QCoro::Task<api::Result<QList<StockTransferModel>>> MasterServices::latestStockTransfers()
{
    return api::list<StockTransferModel>(u"stockTransfer"_s);
}

QCoro::Task<api::Result<bool>> MasterServices::newStockTransfer(QByteArray transfer)
{
    return catalogue_calls::documentWrite(u"POST"_s, u"stockTransfer"_s, std::move(transfer), true);
}

QCoro::Task<api::Result<bool>> MasterServices::updateStockTransfer(QByteArray transfer)
{
    return catalogue_calls::documentWrite(u"PATCH"_s, u"stockTransfer"_s, std::move(transfer),
                                          true);
}

QCoro::Task<api::Result<bool>> MasterServices::deleteStockTransfer(QString id)
{
    const boost::json::object key{{"_id", codec::toJsonString(id)}};
    QByteArray body = QByteArray::fromStdString(boost::json::serialize(key));
    const api::Result<boost::json::object> reply =
        co_await api::send(u"DELETE"_s, u"stockTransfer"_s, std::move(body));
    if (!reply)
        co_return reply.error();
    co_return service_reply::isSuccess(*reply);
}

QCoro::Task<api::Result<bool>> MasterServices::importAccounts(QString filePath)
{
    const ApiReq::Result reply = co_await ApiReq::postFormData(
        u"accounts/csv"_s, u"theCsv"_s, std::move(filePath), QString(), u"POST"_s);
    if (!reply)
        co_return reply.error();
    if (!service_reply::isSuccess(*reply))
        co_return service_reply::refusal(u"POST"_s, *reply);
    co_return true;
}

QCoro::Task<api::Result<bool>> MasterServices::postPaymentVoucher(QByteArray voucher)
{
    return voucherSent(u"POST"_s, u"payment"_s, std::move(voucher));
}

QCoro::Task<api::Result<bool>> MasterServices::patchPaymentVoucher(QByteArray voucher)
{
    return voucherSent(u"PATCH"_s, u"payment"_s, std::move(voucher));
}

QCoro::Task<api::Result<bool>> MasterServices::postReceiptVoucher(QByteArray voucher)
{
    return voucherSent(u"POST"_s, u"receipt"_s, std::move(voucher));
}

QCoro::Task<api::Result<bool>> MasterServices::patchReceiptVoucher(QByteArray voucher)
{
    return voucherSent(u"PATCH"_s, u"receipt"_s, std::move(voucher));
}

QCoro::Task<api::Result<bool>> MasterServices::postJournalVoucher(QByteArray voucher)
{
    return voucherSent(u"POST"_s, u"journal"_s, std::move(voucher));
}

QCoro::Task<api::Result<bool>> MasterServices::updateJournalVoucher(QByteArray voucher)
{
    return voucherSent(u"PATCH"_s, u"journal"_s, std::move(voucher));
}

QCoro::Task<api::Result<api::Page<VoucherModel>>>
MasterServices::getPaymentVouchersV2(api::Query query)
{
    query.append({u"location"_s, api::selectedLocationId()});
    return api::page<VoucherModel>(u"payment/search"_s, std::move(query));
}

QCoro::Task<api::Result<VoucherModel>> MasterServices::getVoucherDetails(QString id)
{
    return api::get<VoucherModel>(u"payment/detail/"_s + UrlEncode::component(id),
                                  {{u"location"_s, api::selectedLocationId()}});
}

QCoro::Task<api::Result<bool>> MasterServices::deleteReceiptVoucher(QByteArray body)
{
    return voucherSent(u"DELETE"_s, u"receipt"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> MasterServices::deleteJournalVoucher(QByteArray body)
{
    return voucherSent(u"DELETE"_s, u"journal"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> MasterServices::bulkDeleteVouchers(QByteArray body)
{
    return voucherSent(u"DELETE"_s, u"payment/bulk"_s, std::move(body));
}

QCoro::Task<api::Result<AccountModel>> MasterServices::getAccountDetails(QString id)
{
    return api::get<AccountModel>(u"accounts/detail"_s, {{u"id"_s, std::move(id)}});
}

QCoro::Task<api::Result<QList<TransactionModel>>> MasterServices::getLedgerData(QString id,
                                                                                api::Query query)
{
    api::Result<api::Page<TransactionModel>> page = co_await api::page<TransactionModel>(
        u"ledger/"_s + UrlEncode::component(id), std::move(query));
    if (!page)
        co_return page.error();
    co_return std::move(page->records);
}

QCoro::Task<api::Result<QList<AccountModel>>> MasterServices::getAccounts(api::Query query)
{
    return api::list<AccountModel>(u"accounts"_s, std::move(query));
}

QCoro::Task<api::Result<QList<AccountGroupModel>>> MasterServices::getAccountGroups()
{
    return api::list<AccountGroupModel>(u"accounts/group"_s);
}

QCoro::Task<api::Result<QList<LedgerAioItemModel>>>
MasterServices::getVouchersForZozSettlement(QString accountId, QString type)
{
    return api::list<LedgerAioItemModel>(u"accounts/zoz/get-vouchers/"_s +
                                             UrlEncode::component(accountId),
                                         {{u"type"_s, std::move(type)}});
}

QCoro::Task<api::Result<bool>> MasterServices::postZozSettlementVoucher(QByteArray settlement)
{
    return api::call<bool>(u"POST"_s, u"accounts/zoz/create-voucher"_s, std::move(settlement),
                           [](const boost::json::object &reply) {
                               const boost::json::value *success = reply.if_contains("success");
                               return success && success->is_bool() && success->as_bool();
                           });
}

QCoro::Task<api::Result<QList<LedgerAioItemModel>>> MasterServices::getLedgerAio(QString id,
                                                                                 api::Query query)
{
    return api::list<LedgerAioItemModel>(u"ledger/aio/"_s + UrlEncode::component(id),
                                         std::move(query));
}
