#include "app/widgets/scanner/code_reader_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace scanner::reader {

const MatrixLibrary *matrixLibrary()
{
    return modules::openTable<MatrixLibrary>(u"orvane_zxing"_s, matrixEntryPoint,
                                             u"No QR code scanning"_s);
}

const LinearLibrary *linearLibrary()
{
    return modules::openTable<LinearLibrary>(u"orvane_zbar"_s, linearEntryPoint,
                                             u"No barcode scanning"_s);
}

} // namespace scanner::reader
