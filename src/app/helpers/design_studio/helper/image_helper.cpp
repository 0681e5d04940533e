#include "app/helpers/design_studio/helper/image_helper.h"

#include "app/data/api/base_api.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/pdf/pdf_image.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace design_studio {

std::optional<QString> imageCacheFileName(const QString &url)
{
    const std::optional<QStringList> parts = SettingsHelper::getImageNameFromUrl(url);
    if (!parts || parts->isEmpty())
        return std::nullopt;
    // The extension comes from the address: only letters and digits may reach the file name.
    QString extension;
    for (const QChar c : parts->last())
        if (c.isLetterOrNumber() && c.unicode() < 128 && extension.size() < 16)
            extension.append(c);
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
    return extension.isEmpty() ? hash : hash + u'.' + extension;
}

namespace {

// Bytes a picture reader recognises and can size: a page of HTML or a cut-off download is not
// written into the cache, so a template never draws from it.
bool isPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

// A path a stored list names counts only when it is a file inside the cache folder: a list
// edited elsewhere, or written by an older build, can name any file of the device.
bool isCachedFile(const QString &path, const QString &folder)
{
    const QString root = QDir(folder).canonicalPath();
    const QFileInfo file(path);
    if (root.isEmpty() || !file.isFile())
        return false;
    return file.canonicalFilePath().startsWith(root + u'/');
}

} // namespace

QCoro::Task<QList<ExternalImage>> cacheExternalImages(QList<ExternalImage> images, QString folder)
{
    if (folder.isEmpty())
        folder = SettingsHelper::logoCacheFolder();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QString(u"Cannot create "_s + folder).toStdString());
    QList<ExternalImage> usable;
    for (const ExternalImage &image : images) {
        if (!image.name || !image.url)
            continue;
        if (image.devicePath && isCachedFile(*image.devicePath, folder)) {
            usable.append(image);
            continue;
        }
        const std::optional<QString> fileName = imageCacheFileName(*image.url);
        if (!fileName)
            continue;
        const api::Result<QByteArray> bytes = co_await ApiReq::getLogoBytes(QUrl(*image.url));
        if (!bytes || bytes->size() > maxCachedImageBytes || !isPicture(*bytes))
            continue;
        const QString path = QDir(folder).filePath(*fileName);
        QSaveFile file(path);
        const bool written =
            file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
        if (!written || !QFileInfo::exists(path))
            throw std::runtime_error(
                QString(QUrl::fromLocalFile(path).toString() + u" does not exist!"_s)
                    .toStdString());
        ExternalImage cached{image.url, image.name, path};
        usable.append(cached);
    }
    co_return usable;
}

namespace {

pdf::ElementPtr fileImage(const QString &path, const RenderAssets &assets,
                          std::optional<double> width, std::optional<double> height)
{
    const auto bytes = assets.files.constFind(path);
    if (bytes == assets.files.constEnd())
        throw TemplateError(u"\"image\" node: \"%1\" cannot be read"_s.arg(path));
    return pdf::image(*bytes, width, height, pdf::ImageFit::contain);
}

} // namespace

pdf::ElementPtr getLogoImage(const RenderAssets &assets, std::optional<double> width,
                             std::optional<double> height)
{
    const QString path = assets.logoPath.value_or(QString());
    if (path.isEmpty())
        return pdf::sizedBox(width, height);
    return fileImage(path, assets, width, height);
}

pdf::ElementPtr getPdfImageWidget(const TemplateWidgetModelV2 &node,
                                  const QList<ExternalImage> &cachedImages,
                                  const RenderAssets &assets)
{
    const QString source = node.valueType.value_or(QString());
    if (source.isEmpty() || source == u"Logo" || source == u"General")
        return getLogoImage(assets, node.width, node.height);
    if (source == u"External Url") {
        const QString url = node.value.value_or(QString());
        if (url.isEmpty())
            return pdf::sizedBox(0, 0);
        const auto found =
            std::find_if(cachedImages.cbegin(), cachedImages.cend(),
                         [&](const ExternalImage &image) { return image.url == url; });
        if (found == cachedImages.cend())
            return pdf::sizedBox(0, 0);
        const std::optional<QString> &devicePath = found->devicePath;
        if (!devicePath)
            return pdf::sizedBox(0, 0);
        return fileImage(*devicePath, assets, node.width, node.height);
    }
    return pdf::sizedBox(0, 0);
}

} // namespace design_studio
