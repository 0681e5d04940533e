#include "app/utils/module_loader.h"

#include "app/utils/log.h"
#include "app/utils/module_dir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

using namespace Qt::StringLiterals;

namespace modules {

void *openEntryBeforeMain(const char *name, const char *entryPoint)
{
    std::string programDir;
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length > 0) {
        programDir.assign(program, size_t(length));
        const size_t slash = programDir.find_last_of('/');
        programDir.erase(slash == std::string::npos ? 0 : slash);
    }
    for (const std::string &dir : {std::string(ORVANE_MODULE_DIR), programDir}) {
        if (dir.empty())
            continue;
        const std::string path = dir + "/lib" + name + ".so";
        if (void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return ::dlsym(module, entryPoint);
    }
    return nullptr;
}

QFunctionPointer openEntry(const QString &name, const char *entryPoint, const QString &whatStops)
{
    QStringList broken;
    for (const QString &dir :
         {QStringLiteral(ORVANE_MODULE_DIR), QCoreApplication::applicationDirPath()}) {
        // Never unloaded: what the module hands out lives as long as the program.
        QLibrary module(dir + u'/' + name);
        if (QFunctionPointer entry = module.resolve(entryPoint))
            return entry;
        // A module that is there but cannot be opened (a library under it missing, a stale
        // build) is named with the loader's reason, not reported as absent.
        if (QFileInfo::exists(dir + u"/lib"_s + name + u".so"_s))
            broken.append(module.errorString());
    }
    if (!broken.isEmpty()) {
        writeLog(u"[WARNING] "_s + whatStops + u": the module "_s + name +
                 u" could not be opened: "_s + broken.join(u"; "_s));
        return nullptr;
    }
    writeLog(u"[WARNING] "_s + whatStops + u": the module "_s + name + u" was not found in "_s +
             QStringLiteral(ORVANE_MODULE_DIR) + u" nor beside the program"_s);
    return nullptr;
}

} // namespace modules
