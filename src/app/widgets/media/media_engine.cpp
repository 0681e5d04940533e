#include "app/widgets/media/media_engine.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace media::engine {

const Engines *engines()
{
    return modules::openTable<Engines>(u"orvane_media"_s, entryPoint,
                                       u"No sound, recording or camera"_s);
}

} // namespace media::engine
