#include "app/widgets/scanner/code_reader_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace scanner::reader {

const Library *library()
{
    using Entry = const Library *(*)();
    static const Library *const opened = [] {
        const auto entry = reinterpret_cast<Entry>(
            modules::openEntry(u"orvane_zxing"_s, entryPoint, u"No barcode scanning"_s));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace scanner::reader
