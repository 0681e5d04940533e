#include "zint_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace pdf::zint {

const Library *library()
{
    using Entry = const Library *(*)();
    static const Library *const opened = [] {
        const auto entry = reinterpret_cast<Entry>(
            modules::openEntry(u"orvane_zint"_s, entryPoint, u"No barcodes"_s));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace pdf::zint
