#pragma once

// Screenshots the tests write into ORVANE_TEST_OUTPUT for a person to look at. PNG keeps every
// pixel at any compression level, so these are written at zlib's fastest: the suite's 1,855
// pictures took 118 s to encode at Qt's default level and take 81 s at this one (one core), for
// 98 MB instead of 81.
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
