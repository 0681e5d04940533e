#include "app/data/api/services/pos_services.h"

#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

QByteArray saleBody(const SaleModel &sale)
{
    return QByteArray::fromStdString(saleModelToJson(sale));
}

QByteArray idBody(boost::json::value id)
{
    boost::json::object body;
    body["_id"] = std::move(id);
    return QByteArray::fromStdString(boost::json::serialize(body));
}

QByteArray idBody(const QString &id)
{
    const QByteArray utf8 = id.toUtf8();
    return idBody(boost::json::string(utf8.constData(), std::size_t(utf8.size())));
}

bool returnSaidSuccess(const boost::json::object &reply)
{
    return service_reply::isSuccess(reply);
}

// A deletion the server did not grant ("success" false or missing) is a refusal with its own
// text, so the caller keeps its record and tells why.
api::Result<bool> granted(const boost::json::object &reply)
{
    if (service_reply::isSuccess(reply))
        return true;
    return service_reply::refusal(u"DELETE"_s, reply);
}

api::Query withLocation(api::Query query, QString location)
{
    query.append({u"location"_s, std::move(location)});
    return query;
}

// "data" absent or null is the server saying there is no register, not a failed call.
std::optional<DayRegisterModel> posRegisterOrNone(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || data->is_null())
        return std::nullopt;
    return api::detail::readData<DayRegisterModel>(reply);
}

QByteArray posBody(const DayRegisterModel &record)
{
    return QByteArray::fromStdString(dayRegisterModelToJson(record));
}

} // namespace

QCoro::Task<api::Result<std::optional<DayRegisterModel>>> PosServices::getDayRegister()
{
    return api::call<std::optional<DayRegisterModel>>(u"GET"_s, u"dayRegister/get"_s, {},
                                                      &posRegisterOrNone);
}

QCoro::Task<api::Result<QList<DayRegisterModel>>> PosServices::getDayRegisters()
{
    return api::list<DayRegisterModel>(u"dayRegister"_s);
}

QCoro::Task<api::Result<std::optional<DayRegisterModel>>>
PosServices::openDayRegister(const DayRegisterModel &body)
{
    return api::call<std::optional<DayRegisterModel>>(u"POST"_s, u"dayRegister/open"_s,
                                                      posBody(body), &posRegisterOrNone);
}

QCoro::Task<api::Result<boost::json::object>>
PosServices::closeDayRegister(const DayRegisterModel &body)
{
    return api::send(u"POST"_s, u"dayRegister/close"_s, posBody(body));
}

QCoro::Task<api::Result<boost::json::object>>
PosServices::updateDayRegister(const DayRegisterModel &body)
{
    return api::send(u"PATCH"_s, u"dayRegister"_s, posBody(body));
}

QCoro::Task<api::Result<api::Page<SaleModel>>> PosServices::getSales(QString location,
                                                                     api::Query query)
{
    return api::page<SaleModel>(u"sale"_s, withLocation(std::move(query), std::move(location)));
}

QCoro::Task<api::Result<api::Page<SaleModel>>> PosServices::getSalesDraft(api::Query query)
{
    return api::page<SaleModel>(u"draft/sale"_s,
                                withLocation(std::move(query), api::selectedLocationId()));
}

QCoro::Task<api::Result<SaleModel>> PosServices::getSaleData(api::Query query)
{
    return api::get<SaleModel>(u"sale/detail"_s, std::move(query));
}

QCoro::Task<api::Result<SaleModel>> PosServices::postSale(const SaleModel &sale)
{
    return api::sendFor<SaleModel>(u"POST"_s, u"sale"_s, saleBody(sale));
}

QCoro::Task<api::Result<SaleModel>> PosServices::editSale(const SaleModel &sale)
{
    return api::sendFor<SaleModel>(u"PATCH"_s, u"sale"_s, saleBody(sale));
}

QCoro::Task<api::Result<SaleModel>> PosServices::draftSale(const SaleModel &sale)
{
    return api::sendFor<SaleModel>(u"POST"_s, u"draft/sale"_s, saleBody(sale));
}

QCoro::Task<api::Result<bool>> PosServices::deleteSale(QString id)
{
    return api::call<bool>(u"DELETE"_s, u"sale"_s, idBody(id), &granted);
}

QCoro::Task<api::Result<bool>> PosServices::bulkDeleteSale(QStringList ids)
{
    boost::json::array list;
    for (const QString &id : std::as_const(ids)) {
        const QByteArray utf8 = id.toUtf8();
        list.emplace_back(boost::json::string(utf8.constData(), std::size_t(utf8.size())));
    }
    return api::call<bool>(u"DELETE"_s, u"sale/bulk"_s, idBody(std::move(list)), &granted);
}

QCoro::Task<api::Result<bool>> PosServices::deleteSaleDraft(QString id)
{
    return api::call<bool>(u"DELETE"_s, u"draft/sale"_s, idBody(id), &granted);
}

QCoro::Task<api::Result<bool>> PosServices::postSaleReturn(const SaleModel &saleReturn)
{
    return api::call<bool>(u"POST"_s, u"sale/return"_s, saleBody(saleReturn), &returnSaidSuccess);
}

QCoro::Task<api::Result<bool>> PosServices::editSaleReturn(const SaleModel &saleReturn)
{
    return api::call<bool>(u"PATCH"_s, u"sale/return"_s, saleBody(saleReturn), &returnSaidSuccess);
}

// An answer is a deletion only when it says so: a refusal sent with status 200 must not read
// as a deletion.
QCoro::Task<api::Result<bool>> PosServices::deleteSaleReturn(QString id)
{
    return api::call<bool>(u"DELETE"_s, u"sale/return"_s, idBody(id), &returnSaidSuccess);
}
