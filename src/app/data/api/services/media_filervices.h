#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/media_model.h"

#include <QString>

#include <QCoroTask>

#include <optional>

// File upload.
class MediaFilervices
{
public:
    // Multipart: the body in the form field "data", the file (when `filePath` is not empty)
    // under "theFile". The stored file's record, or nothing ("Update Failed" shown).
    static QCoro::Task<api::Result<MediaModel>> imageUpload(QString body, QString filePath);
};
