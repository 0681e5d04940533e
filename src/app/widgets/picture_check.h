#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <QCoroTask>

#include <optional>

class QObject;

// The one check every picture picker makes before it takes a file the user chose: the file is
// decoded, not only its header read, so a picture cut short, one too large for any screen of the
// program to show, or a file that is no picture at all is refused at once, naming the file,
// rather than uploaded and then drawn as an empty placeholder.
namespace picture_check {

// Why the picture at `path` cannot be taken, naming the file and the reason; nothing when it
// decodes and can be shown. Runs on a pool thread: the window keeps answering while a large
// picture is read.
QCoro::Task<std::optional<QString>> refusal(QString path);

// refusal() with its answer told: a refusal as an error toast. True when the picture may be
// taken; false when it is refused, and when `owner` went while the picture was read (then
// nothing is told).
QCoro::Task<bool> taken(QObject *owner, QString path);

// The same check on the calling thread.
std::optional<QString> refusalNow(const QString &path);

// Whether a picture of this size, decoded in this format, is within what the program's views can
// show: Qt refuses to decode a picture whose pixels take more than its allocation limit
// (128 MiB by default), so one beyond it is never shown.
bool fitsTheDecoder(QSize size, QImage::Format format = QImage::Format_ARGB32);

} // namespace picture_check
