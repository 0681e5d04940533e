#include "app/widgets/scanner/code_reader_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace scanner::reader {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_zxing"_s, entryPoint, u"No barcode scanning"_s);
}

} // namespace scanner::reader
