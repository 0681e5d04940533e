#include "platform/printing/bluetooth_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace bluetooth {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_bluetooth"_s, entryPoint,
                                       u"Bluetooth printers cannot be used"_s);
}

} // namespace bluetooth
