#include "app/utils/module_loader.h"

#include "app/utils/log.h"
#include "app/utils/module_dir.h"

#include <QCoreApplication>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace modules {

const char *buildModuleDir()
{
    return ORVANE_MODULE_DIR;
}

QFunctionPointer openEntry(const QString &name, const char *entryPoint, const QString &whatStops)
{
    for (const QString &dir :
         {QStringLiteral(ORVANE_MODULE_DIR), QCoreApplication::applicationDirPath()}) {
        // Never unloaded: what the module hands out lives as long as the program.
        QLibrary module(dir + u'/' + name);
        if (QFunctionPointer entry = module.resolve(entryPoint))
            return entry;
    }
    writeLog(u"[WARNING] "_s + whatStops + u": the module "_s + name + u" was not found in "_s +
             QStringLiteral(ORVANE_MODULE_DIR) + u" nor beside the program"_s);
    return nullptr;
}

} // namespace modules
