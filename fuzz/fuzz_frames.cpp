// Feeds arbitrary pictures to the two code readers the scanner page decodes camera frames with
// (the modules orvane_zxing and orvane_zbar, compiled in). The first byte gives the scale (1 to
// 3 pixels a byte, as a camera close up), the next two the width less one (little-endian, at
// most 1024), the rest the grey pixels row by row; a last short row is dropped. Checks: no
// reader crashes or aborts, and a code found with a text has a non-empty one.
#include "app/widgets/scanner/code_reader_library.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" const scanner::reader::MatrixLibrary *orvaneCodeReaderLibrary();
extern "C" const scanner::reader::LinearLibrary *orvaneLinearCodeReaderLibrary();

namespace {

QImage pictureOf(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return {};
    const int scale = 1 + data[0] % 3;
    const int width = 1 + (data[1] | (data[2] << 8)) % 1024;
    const std::size_t pixels = size - 3;
    const int height = int(pixels / std::size_t(width));
    if (height == 0)
        return {};
    QImage picture(width * scale, height * scale, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = picture.scanLine(y);
        const std::uint8_t *row = data + 3 + std::size_t(y / scale) * std::size_t(width);
        for (int x = 0; x < picture.width(); ++x)
            line[x] = row[x / scale];
    }
    return picture;
}

void check(const QList<scanner::reader::Found> &codes, const char *reader)
{
    for (const scanner::reader::Found &code : codes) {
        if (code.text && code.text->isEmpty()) {
            std::fprintf(stderr, "fuzz_frames: %s gave an empty text\n", reader);
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage picture = pictureOf(data, size);
    if (picture.isNull())
        return 0;
    check(orvaneCodeReaderLibrary()->decode(picture), "ZXing");
    check(orvaneLinearCodeReaderLibrary()->decode(picture), "zbar");
    return 0;
}
