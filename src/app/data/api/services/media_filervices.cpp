#include "app/data/api/services/media_filervices.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<MediaModel>> MediaFilervices::imageUpload(QString body, QString filePath)
{
    const ApiReq::Result reply = co_await ApiReq::postFormData(
        u"files"_s, u"theFile"_s, std::move(filePath), std::move(body), u"POST"_s);
    std::optional<MediaModel> media;
    if (reply && service_reply::isSuccess(*reply))
        media = service_reply::readRecord<MediaModel>(reply, u"Uploaded file"_s);
    if (!media)
        snackbarV2(AlertType::error, u"Update Failed"_s);
    co_return media;
}
