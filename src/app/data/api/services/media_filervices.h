#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/failure_toast.h"
#include "app/data/models/media_model.h"

#include <QString>

#include <QCoroTask>

#include <optional>

// File upload. Nothing is told here: the screen tells a failed upload by media_failures::told.
namespace media_failures {
// A failed call in the client's text, then "Update Failed"; an upload the server did not grant
// ("success" not true) by "Update Failed" alone.
inline api::FailureToast told()
{
    const QString failed = QStringLiteral("Update Failed");
    return api::FailureToast::followedBy(failed).refusalAs(failed);
}
} // namespace media_failures

class MediaFilervices
{
public:
    // Multipart: the body in the form field "data", the file (when `filePath` is not empty)
    // under "theFile". The stored file's record, or the failure (a refusal when "success" is not
    // true).
    static QCoro::Task<api::Result<MediaModel>> imageUpload(QString body, QString filePath);
};
