#include "app/widgets/media/media_engine.h"

#include "app/utils/log.h"
#include "app/widgets/module_dir.h"

#include <QCoreApplication>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace media::engine {

const Engines *engines()
{
    using Entry = const Engines *(*)();
    static const Engines *const opened = []() -> const Engines * {
        const QString name = u"orvane_media"_s;
        for (const QString &dir :
             {QStringLiteral(ORVANE_MODULE_DIR), QCoreApplication::applicationDirPath()}) {
            QLibrary module(dir + u'/' + name);
            if (auto entry = reinterpret_cast<Entry>(module.resolve(entryPoint)))
                return entry();
        }
        writeLog(u"[WARNING] No sound, recording or camera: the module "_s + name +
                 u" was not found in "_s + QStringLiteral(ORVANE_MODULE_DIR) +
                 u" nor beside the program"_s);
        return nullptr;
    }();
    return opened;
}

} // namespace media::engine
