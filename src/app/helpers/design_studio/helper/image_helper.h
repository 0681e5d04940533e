#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/utils/pdf/pdf_layout.h"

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

// The largest picture kept in the cache; a larger download is left out.
inline constexpr qsizetype maxCachedImageBytes = 5 * 1024 * 1024;

// The images that can be drawn, in their order, each with the path of its cached file. An image
// whose file is still there inside `folder` is not fetched again (a path elsewhere is fetched
// anew); one without a name or address, whose download fails, is larger than
// maxCachedImageBytes or is not a picture, is left out. Throws std::runtime_error when the folder
// or a file cannot be written. `folder` is the cache folder ("<Documents>/Orvane/.cache" by
// default).
QCoro::Task<QList<ExternalImage>> cacheExternalImages(QList<ExternalImage> images,
                                                      QString folder = QString());

// The element of an "image" node: the business logo ("Logo", "General" or no source) or the
// cached picture of an "External Url", scaled into the node's `width` and `height`. No logo keeps
// the node's size empty; a picture that was not cached, or any other source, is an empty box of
// no size. Throws TemplateError when the file was there but could not be read.
// The business logo of the snapshot fitted into `width` × `height`, an empty box of that size
// when the device has no logo. Throws TemplateError when the file could not be read.
pdf::ElementPtr getLogoImage(const RenderAssets &assets, std::optional<double> width,
                             std::optional<double> height);

pdf::ElementPtr getPdfImageWidget(const TemplateWidgetModelV2 &node,
                                  const QList<ExternalImage> &cachedImages,
                                  const RenderAssets &assets);

} // namespace design_studio
