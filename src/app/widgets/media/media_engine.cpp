#include "app/widgets/media/media_engine.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace media::engine {

const Engines *engines()
{
    using Entry = const Engines *(*)();
    static const Engines *const opened = [] {
        const auto entry = reinterpret_cast<Entry>(
            modules::openEntry(u"orvane_media"_s, entryPoint, u"No sound, recording or camera"_s));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace media::engine
