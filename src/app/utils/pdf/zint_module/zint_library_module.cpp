#include "app/utils/pdf/zint_library.h"

namespace {

constexpr pdf::zint::Library functions{&ZBarcode_Create, &ZBarcode_Delete, &ZBarcode_Encode,
                                       &ZBarcode_Buffer_Vector};

} // namespace

extern "C" __attribute__((visibility("default"))) const pdf::zint::Library *orvaneZintLibrary()
{
    return &functions;
}
