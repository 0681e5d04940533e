#pragma once

#include "app/data/models/template_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The pictures of version-2 templates, fetched into the device's cache before a document is
// drawn, so drawing reads only local files.
namespace design_studio {

// The cache file name of a picture address: the SHA-256 of the whole address and the extension
// of its last segment. Two addresses ending in the same segment name different files. Nothing
// for an empty address.
std::optional<QString> imageCacheFileName(const QString &url);

// The images that can be drawn, in their order, each with the path of its cached file. An image
// whose file is still there is not fetched again; one without a name or address, or whose
// download fails, is left out. Throws std::runtime_error when the folder or a file cannot be
// written. `folder` is the cache folder ("<Documents>/Orvane/.cache" by default).
QCoro::Task<QList<ExternalImage>> cacheExternalImages(QList<ExternalImage> images,
                                                      QString folder = QString());

} // namespace design_studio
