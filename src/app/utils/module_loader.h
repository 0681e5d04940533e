#pragma once

#include <QFunctionPointer>
#include <QString>

// Libraries the first window does not need are built as modules of their own (`<build>/modules`)
// and opened when a feature first needs them, so that start-up does not map and relocate them.
namespace modules {

// For a process that is this program started again to do one job (a reader of files or of
// pictures), before main and without the application object: opens the module `name` where
// openEntry looks, with the system's loader, and resolves `entryPoint`. Null when neither place
// has it. The module's own constructors run as it opens.
void *openEntryBeforeMain(const char *name, const char *entryPoint);

// Opens the module `name` from the build's module folder, or else from beside the program, and
// resolves its one entry function. Null when neither place has it; that is logged, naming
// `whatStops` (what cannot work without it).
QFunctionPointer openEntry(const QString &name, const char *entryPoint, const QString &whatStops);

// The table of functions a module's entry hands out, or null without the module. The first call
// opens it; later ones answer from then on, so a module is looked for, and reported missing, once.
// Each table type has one module and one caller that names it.
template<typename Table>
const Table *openTable(const QString &name, const char *entryPoint, const QString &whatStops)
{
    using Entry = const Table *(*)();
    static const Table *const opened = [&] {
        const auto entry = reinterpret_cast<Entry>(openEntry(name, entryPoint, whatStops));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace modules
