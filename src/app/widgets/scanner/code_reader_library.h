#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// The barcode readers, each built apart as a module: matrix codes (QR, Data Matrix, Aztec,
// PDF417) go to ZXing-cpp, the module "orvane_zxing" (scanner/zxing_module); linear codes (EAN,
// UPC, Code 128, ...) to zbar, the module "orvane_zbar" (scanner/zbar_module), since ZXing-cpp
// 1.4 aborts on a linear code it sees on several scan lines. Only the reader process opens
// them (code_reader_process.h), so the program itself never maps either library. A module and
// its opener share nothing but a plain table and one entry function.
namespace scanner::reader {

// One code in a picture: its text (nothing when its bytes are not text) and its middle.
struct Found
{
    std::optional<QString> text;
    QPoint centre;
};

// The codes in a greyscale picture (QImage::Format_Grayscale8), in no particular order.
using Decode = QList<Found> (*)(const QImage &grey);

struct MatrixLibrary
{
    Decode decode;
};
// `extern "C" const MatrixLibrary *orvaneCodeReaderLibrary()` in orvane_zxing.
inline constexpr char matrixEntryPoint[] = "orvaneCodeReaderLibrary";

struct LinearLibrary
{
    Decode decode;
};
// `extern "C" const LinearLibrary *orvaneLinearCodeReaderLibrary()` in orvane_zbar.
inline constexpr char linearEntryPoint[] = "orvaneLinearCodeReaderLibrary";

} // namespace scanner::reader
