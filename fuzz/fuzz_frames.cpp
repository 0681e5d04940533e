// Feeds arbitrary pictures to the scanner's frame decoder as the program runs it: the reader
// process with the two code readers (the modules orvane_zxing and orvane_zbar, compiled in here)
// serving this process. The first byte gives the scale (1 to 3 pixels a byte, as a camera close
// up), the next two the width less one (little-endian, at most 1024), the rest the grey pixels
// row by row; a last short row is dropped. Checks: this process never ends, whatever the
// readers do (ZXing-cpp aborts on some pictures: the reader process is then started again), and
// a code found with a text has a non-empty one. How many pictures cost a reader process is
// printed at the end.
#include "app/widgets/scanner/code_reader_process.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" const scanner::reader::MatrixLibrary *orvaneCodeReaderLibrary();
extern "C" const scanner::reader::LinearLibrary *orvaneLinearCodeReaderLibrary();

namespace {

// The reader process is this fuzzer started again.
__attribute__((constructor)) void serveWhenAsked()
{
    if (scanner::reader::isReaderProcess())
        scanner::reader::serveAsReader(orvaneCodeReaderLibrary()->decode,
                                       orvaneLinearCodeReaderLibrary()->decode);
}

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

void reportFailures()
{
    std::fprintf(stderr, "fuzz_frames: the reader process failed on %d pictures\n",
                 scanner::reader::readerFailures());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit(&reportFailures);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage picture = pictureOf(data, size);
    if (picture.isNull())
        return 0;
    for (const scanner::reader::Found &code : scanner::reader::decodeInReaderProcess(picture)) {
        if (code.text && code.text->isEmpty()) {
            std::fprintf(stderr, "fuzz_frames: a code with an empty text\n");
            std::abort();
        }
    }
    return 0;
}
