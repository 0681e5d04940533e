#include "zint_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace pdf::zint {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_zint"_s, entryPoint, u"No barcodes"_s);
}

} // namespace pdf::zint
