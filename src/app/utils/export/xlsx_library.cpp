#include "xlsx_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace grid_export::xlsx {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_xlsx"_s, entryPoint, u"No spreadsheet export"_s);
}

} // namespace grid_export::xlsx
