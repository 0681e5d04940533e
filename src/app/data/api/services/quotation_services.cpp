#include "app/data/api/services/quotation_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

// The server's 200 is the delete: its body says nothing more.
bool taken(const boost::json::object &)
{
    return true;
}

} // namespace

QCoro::Task<api::Result<QuotationModel>> QuotationServices::createQuotation(QByteArray body)
{
    return api::sendFor<QuotationModel>(u"POST"_s, u"quotation/create"_s, std::move(body));
}

QCoro::Task<api::Result<QuotationModel>> QuotationServices::updateQuotation(QString id,
                                                                            QByteArray body)
{
    return api::sendFor<QuotationModel>(
        u"PATCH"_s, u"quotation/update/"_s + UrlEncode::component(id), std::move(body));
}

QCoro::Task<api::Result<api::Page<QuotationModel>>>
QuotationServices::getQuotations(QString locationId, api::Query query)
{
    query.prepend({u"location"_s, std::move(locationId)});
    return api::page<QuotationModel>(u"quotation/get/all"_s, std::move(query));
}

QCoro::Task<api::Result<bool>> QuotationServices::deleteQuotation(QString id)
{
    return api::call<bool>(u"DELETE"_s, u"quotation/delete/"_s + UrlEncode::component(id),
                           QByteArray(), &taken);
}
