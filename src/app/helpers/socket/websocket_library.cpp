#include "app/helpers/socket/websocket_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace websocket {

const Library *library()
{
    using Entry = const Library *(*)();
    static const Library *const opened = [] {
        const auto entry = reinterpret_cast<Entry>(modules::openEntry(
            u"orvane_websocket"_s, entryPoint, u"Live updates only over HTTP long-polling"_s));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace websocket
