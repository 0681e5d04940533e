#pragma once

// The types and constants of zint; its functions are reached only through Library, so the
// program does not load the barcode library at start-up.
#include <zint.h>

namespace pdf::zint {

// The zint functions the barcode element calls, as the module `orvane_zint` hands them out.
struct Library
{
    decltype(&::ZBarcode_Create) create;
    decltype(&::ZBarcode_Delete) destroy;
    decltype(&::ZBarcode_Encode) encode;
    decltype(&::ZBarcode_Buffer_Vector) bufferVector;
};

// The module's one exported function, `extern "C" const Library *orvaneZintLibrary()`.
inline constexpr char entryPoint[] = "orvaneZintLibrary";

// The barcode functions, from the module opened on the first call (from any thread). Null when
// the module is missing, which is logged once: barcodes then cannot be drawn.
const Library *library();

} // namespace pdf::zint
