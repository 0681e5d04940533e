#include "app/widgets/scanner/code_reader_library.h"

// Text as UTF-8, the library's coming interface.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace {

QList<std::optional<QString>> decode(const QImage &frame)
{
    QList<std::optional<QString>> codes;
    if (frame.isNull())
        return codes;
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    // Reading order: rows from the top, and left to right within a row (a tenth of the picture
    // high), whatever order the detector found them in.
    const int band = std::max(1, grey.height() / 10);
    const auto key = [band](const ZXing::Result &result) {
        const ZXing::PointI centre = ZXing::Center(result.position());
        return std::pair(centre.y / band, centre.x);
    };
    std::stable_sort(
        results.begin(), results.end(),
        [&key](const ZXing::Result &a, const ZXing::Result &b) { return key(a) < key(b); });
    for (const ZXing::Result &result : results) {
        if (!result.isValid())
            continue;
        const std::string text = result.text();
        if (text.empty())
            codes.append(std::nullopt);
        else
            codes.append(QString::fromStdString(text));
    }
    return codes;
}

constexpr scanner::reader::Library functions{&decode};

} // namespace

extern "C" __attribute__((visibility("default"))) const scanner::reader::Library *
orvaneCodeReaderLibrary()
{
    return &functions;
}
