#include "app/data/api/services/design_studio_service.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<api::Result<bool>> designStudioWrite(QString method, QString path, QByteArray body)
{
    return api::call<bool>(
        std::move(method), std::move(path), std::move(body),
        [](const boost::json::object &reply) { return service_reply::isSuccess(reply); });
}

QCoro::Task<api::Result<QList<TemplateModel>>> designStudioListing(bool own, const QString &query)
{
    const QString path = u"design-studio/template/designs?private="_s + (own ? u"1"_s : u"0"_s) +
                         u"&location="_s + UrlEncode::component(api::selectedLocationId()) + query;
    return api::call<QList<TemplateModel>>(u"GET"_s, path, {},
                                           &DesignStudioServices::readTemplateListing);
}

} // namespace

QList<TemplateModel> DesignStudioServices::readTemplateListing(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || data->is_null())
        return {};
    if (!data->is_array())
        throw codec::ReadError(u"data"_s, u"expected a JSON list"_s);
    const boost::json::array &items = data->get_array();
    QList<TemplateModel> out;
    out.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString at = u"data["_s + QString::number(i) + u']';
        if (!items[i].is_object())
            throw codec::ReadError(at, u"expected an object"_s);
        try {
            out.append(templateModelFromServer(items[i].get_object()));
        } catch (const codec::ReadError &e) {
            throw e.nestedIn(at);
        }
    }
    return out;
}

QCoro::Task<api::Result<QList<TemplateModel>>> DesignStudioServices::getOwnTemplate(QString query)
{
    return designStudioListing(true, query);
}

QCoro::Task<api::Result<QList<TemplateModel>>> DesignStudioServices::getAllTemplate(QString query)
{
    return designStudioListing(false, query);
}

QCoro::Task<api::Result<bool>> DesignStudioServices::addTemplate(QByteArray body)
{
    return designStudioWrite(u"POST"_s, u"design-studio/template/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> DesignStudioServices::saveTemplate(QByteArray body)
{
    return designStudioWrite(u"PATCH"_s, u"design-studio/template/update"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> DesignStudioServices::deleteTemplate(QString id, QString type)
{
    boost::json::object body;
    body["type"] = codec::toJsonString(type);
    return designStudioWrite(u"DELETE"_s, u"design-studio/template/"_s + UrlEncode::component(id),
                             codec::encodeBytes(body));
}

QCoro::Task<api::Result<bool>> DesignStudioServices::applyDefault(QByteArray body)
{
    return designStudioWrite(u"POST"_s, u"design-studio/template/default"_s, std::move(body));
}

QByteArray DesignStudioServices::applyDefaultBody(const QString &templateId)
{
    boost::json::object body;
    body["_id"] = codec::toJsonString(templateId);
    return codec::encodeBytes(body);
}
