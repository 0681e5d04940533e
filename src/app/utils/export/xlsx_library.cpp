#include "xlsx_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace grid_export::xlsx {

const Library *library()
{
    using Entry = const Library *(*)();
    static const Library *const opened = [] {
        const auto entry = reinterpret_cast<Entry>(
            modules::openEntry(u"orvane_xlsx"_s, entryPoint, u"No spreadsheet export"_s));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace grid_export::xlsx
