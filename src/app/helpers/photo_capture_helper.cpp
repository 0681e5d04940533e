#include "app/helpers/photo_capture_helper.h"

#include "app/data/api/base_api.h"
#include "app/routes/page_stack.h"
#include "app/widgets/scanner/photo_capture_view.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView photoPageName = u"photoCapture";

} // namespace

QCoro::Task<std::optional<QString>> capturePhotoHelper()
{
    auto shot = std::make_shared<QImage>();
    PageStack::provide(photoPageName, [shot] {
        return new PhotoCaptureView([shot](const QImage &still) { *shot = still; });
    });
    co_await PageStack::pushForResult<bool>(photoPageName);
    if (shot->isNull())
        co_return std::nullopt;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString path =
        QDir(folder).filePath(u"orvane-photo-%1.jpg"_s.arg(QDateTime::currentMSecsSinceEpoch()));
    auto written = std::make_shared<bool>(false);
    // Scaling and encoding a camera still takes longer than a frame: off the interface thread.
    // Made before the await: GCC 12 destroys a temporary argument of a co_await twice.
    std::function<void()> work = [shot, path, written] {
        const QByteArray bytes = photo_capture::prepared(*shot);
        QFile file(path);
        *written = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                   file.write(bytes) == bytes.size();
    };
    co_await api::detail::offThread(std::move(work));
    if (!*written)
        co_return std::nullopt;
    co_return path;
}
