#pragma once

// Screenshots the tests write into ORVANE_TEST_OUTPUT for a person to look at. PNG keeps every
// pixel at any compression level, so these are written at zlib's fastest: a 1366 × 768 window
// took about 65 ms to encode at Qt's default level and takes about 28 ms at this one, for a file
// about a tenth larger, and the suite writes close to two thousand of them.
// Pictures a test hands to the program (a logo, an upload) are not written here: their bytes
// are part of what such a test checks.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace screenshot_file {

// QImage::save's quality for PNG maps onto zlib's level: 80 is level 1.
inline constexpr int fastestPngQuality = 80;

inline bool savePng(const QImage &picture, const QString &path)
{
    return picture.save(path, "PNG", fastestPngQuality);
}

inline bool savePng(const QPixmap &picture, const QString &path)
{
    return picture.save(path, "PNG", fastestPngQuality);
}

} // namespace screenshot_file
