#include "app/data/api/services/media_filervices.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;
QCoro::Task<api::Result<MediaModel>> MediaFilervices::imageUpload(QString body, QString filePath)
{
    const ApiReq::Result reply = co_await ApiReq::postFormData(
        u"files"_s, u"theFile"_s, std::move(filePath), std::move(body), u"POST"_s);
    api::Result<MediaModel> media;
    if (!reply) {
        media = reply.error();
    } else if (!service_reply::isSuccess(*reply)) {
        media = api::Error{api::ErrorKind::refused, 200, u"POST"_s, service_reply::response(*reply),
                           u"\"success\" is not true"_s};
    } else {
        try {
            media = api::detail::readData<MediaModel>(*reply);
        } catch (const codec::ReadError &e) {
            media = api::detail::unreadableData(u"POST"_s, u"files"_s, e);
            api::detail::logFailure(media.error());
        }
    }
    co_return media;
}
