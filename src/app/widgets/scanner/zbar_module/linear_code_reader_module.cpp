#include "app/widgets/scanner/code_reader_library.h"

#include <zbar.h>

#include <QByteArray>

#include <cstring>
#include <memory>

namespace {

// The header puts its C interface in this namespace when read as C++.
using namespace zbar;

// What a shop's goods and labels carry. UPC-A and UPC-E are asked for by name so that they
// read as their own 12 and 8 digits, not as the EAN-13 they also are; ISBN stays an EAN-13, and
// add-ons and matrix codes are left to no one (ZXing reads the latter).
constexpr zbar_symbol_type_t kRead[] = {
    ZBAR_EAN13,  ZBAR_EAN8,    ZBAR_UPCA,    ZBAR_UPCE,    ZBAR_I25,         ZBAR_CODE39,
    ZBAR_CODE93, ZBAR_CODE128, ZBAR_CODABAR, ZBAR_DATABAR, ZBAR_DATABAR_EXP,
};

struct ScannerFree
{
    void operator()(zbar_image_scanner_t *scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ImageFree
{
    void operator()(zbar_image_t *image) const { zbar_image_destroy(image); }
};

QList<scanner::reader::Found> decode(const QImage &frame)
{
    QList<scanner::reader::Found> codes;
    if (frame.isNull())
        return codes;
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const int width = grey.width();
    const int height = grey.height();
    // zbar takes rows without padding.
    QByteArray pixels(qsizetype(width) * height, Qt::Uninitialized);
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + qsizetype(y) * width, grey.constScanLine(y), size_t(width));

    // A scanner of its own per picture: frames are decoded on pool threads.
    const std::unique_ptr<zbar_image_scanner_t, ScannerFree> scanner(zbar_image_scanner_create());
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_SQCODE, ZBAR_CFG_ENABLE, 0);
    for (const zbar_symbol_type_t type : kRead)
        zbar_image_scanner_set_config(scanner.get(), type, ZBAR_CFG_ENABLE, 1);

    const std::unique_ptr<zbar_image_t, ImageFree> image(zbar_image_create());
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), unsigned(width), unsigned(height));
    zbar_image_set_data(image.get(), pixels.constData(), unsigned(pixels.size()), nullptr);
    if (zbar_scan_image(scanner.get(), image.get()) <= 0)
        return codes;
    for (const zbar_symbol_t *symbol = zbar_image_first_symbol(image.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        const unsigned length = zbar_symbol_get_data_length(symbol);
        // Linear codes carry ISO 8859-1 (Code 128) or a part of it (digits, ASCII).
        std::optional<QString> text;
        if (length > 0)
            text = QString::fromLatin1(zbar_symbol_get_data(symbol), qsizetype(length));
        // The middle of the points where scan lines crossed the code.
        const unsigned points = zbar_symbol_get_loc_size(symbol);
        QPoint centre(width / 2, height / 2);
        if (points > 0) {
            qint64 x = 0;
            qint64 y = 0;
            for (unsigned i = 0; i < points; ++i) {
                x += zbar_symbol_get_loc_x(symbol, i);
                y += zbar_symbol_get_loc_y(symbol, i);
            }
            centre = QPoint(int(x / points), int(y / points));
        }
        codes.append({std::move(text), centre});
    }
    return codes;
}

constexpr scanner::reader::LinearLibrary functions{&decode};

} // namespace

extern "C" __attribute__((visibility("default"))) const scanner::reader::LinearLibrary *
orvaneLinearCodeReaderLibrary()
{
    return &functions;
}
