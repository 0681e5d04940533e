#include "app/widgets/picture_check.h"

#include "app/core/toast_center.h"

#include <QFileInfo>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <qcorofuture.h>

using namespace Qt::StringLiterals;

namespace picture_check {

namespace {

// The check reads the picture at most this large: enough to find a picture cut short or damaged
// anywhere in its data, while a large JPEG is decoded at a fraction of its size.
constexpr int kCheckedSide = 1024;

} // namespace

bool fitsTheDecoder(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return false;
    const int limitMiB = QImageReader::allocationLimit();
    if (limitMiB <= 0)
        return true;
    const int bits = format == QImage::Format_Invalid
                         ? 32
                         : std::max(1, int(QImage::toPixelFormat(format).bitsPerPixel()));
    // Qt's own arithmetic: rows padded to 32 bits.
    const qint64 bytesPerLine = ((qint64(size.width()) * bits + 31) >> 5) << 2;
    return bytesPerLine * size.height() <= qint64(limitMiB) << 20;
}

std::optional<QString> refusalNow(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&name](const QString &why) {
        return u"Cannot use \"%1\": %2"_s.arg(name, why);
    };
    if (!QFileInfo(path).isFile())
        return refuse(u"the file cannot be opened."_s);
    QImageReader reader(path);
    if (!reader.canRead())
        return refuse(u"it is not a picture that can be read."_s);
    const QSize size = reader.size();
    if (size.isEmpty())
        return refuse(u"the picture is damaged: it has no size."_s);
    // What every view of the program does with the picture is decode it whole, which Qt refuses
    // beyond its allocation limit: such a picture would be uploaded and then never shown.
    if (!fitsTheDecoder(size, reader.imageFormat())) {
        return refuse(u"the picture is %1 × %2 pixels, too large to be shown. Make it smaller (a "
                      u"logo or a product picture needs no more than 2000 × 2000 pixels) and "
                      u"choose it again."_s.arg(size.width())
                          .arg(size.height()));
    }
    if (size.width() > kCheckedSide || size.height() > kCheckedSide)
        reader.setScaledSize(
            size.scaled(kCheckedSide, kCheckedSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull()) {
        return refuse(u"the picture is damaged or cut short (%1)."_s.arg(reader.errorString()));
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> refusal(QString path)
{
    QFuture<std::optional<QString>> checking = QtConcurrent::run(&refusalNow, path);
    co_return co_await checking;
}

QCoro::Task<bool> taken(QObject *owner, QString path)
{
    const QPointer<QObject> alive(owner);
    const std::optional<QString> refused = co_await refusal(std::move(path));
    if (!alive)
        co_return false;
    if (refused)
        snackbarV2(AlertType::error, *refused);
    co_return !refused;
}

} // namespace picture_check
