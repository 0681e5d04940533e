#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// The barcode reader (ZXing-cpp), built apart as the module "orvane_zxing"
// (src/app/widgets/scanner/zxing_module) and opened the first time a picture is decoded: only
// the scanner page reads codes, and the first window has no use for the library. The module and
// the program share nothing but this plain table and one entry function.
namespace scanner::reader {

struct Library
{
    // The codes in a picture, in reading order; a code whose bytes are not text gives nothing.
    // Safe from any thread.
    QList<std::optional<QString>> (*decode)(const QImage &frame);
};

// The module's one exported function, `extern "C" const Library *orvaneCodeReaderLibrary()`.
inline constexpr char entryPoint[] = "orvaneCodeReaderLibrary";

// The reader's functions, from the module opened on the first call. Null when the module is
// missing, which is logged once: no code is then found in any picture.
const Library *library();

} // namespace scanner::reader
