#pragma once

// Screenshots the tests write into ORVANE_TEST_OUTPUT for a person to look at. PNG keeps every
// pixel whatever the encoder does, so these are written for speed: zlib's fastest level and no
// row filters. A test run writes nearly 2,000 of them, and choosing a filter for every row (what
// QImage::save does) took three times as long as compressing them, for files no smaller: flat
// screens compress as well unfiltered.
// Pictures a test hands to the program (a logo, an upload) are not written here: their bytes
// are part of what such a test checks.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace screenshot_file {

// False when the file cannot be written. Pictures of more than 8 bits a channel go through
// QImage::save, which keeps their depth.
bool savePng(const QImage &picture, const QString &path);

inline bool savePng(const QPixmap &picture, const QString &path)
{
    return savePng(picture.toImage(), path);
}

} // namespace screenshot_file
