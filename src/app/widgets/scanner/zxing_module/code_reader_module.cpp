#include "app/widgets/scanner/code_reader_library.h"

// Text as UTF-8, the library's coming interface.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace {

QList<scanner::reader::Found> decode(const QImage &frame)
{
    QList<scanner::reader::Found> codes;
    if (frame.isNull())
        return codes;
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    // Matrix codes only: the library's linear readers assert (and so abort) when one code is
    // found on several scan lines; zbar reads those.
    hints.setFormats(ZXing::BarcodeFormat::MatrixCodes);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        const ZXing::PointI centre = ZXing::Center(result.position());
        const std::string text = result.text();
        codes.append(
            {text.empty() ? std::nullopt : std::optional<QString>(QString::fromStdString(text)),
             QPoint(centre.x, centre.y)});
    }
    return codes;
}

constexpr scanner::reader::MatrixLibrary functions{&decode};

} // namespace

extern "C" __attribute__((visibility("default"))) const scanner::reader::MatrixLibrary *
orvaneCodeReaderLibrary()
{
    return &functions;
}
