#pragma once

#include <QFunctionPointer>
#include <QString>

// Libraries the first window does not need are built as modules of their own (`<build>/modules`)
// and opened when a feature first needs them, so that start-up does not map and relocate them.
namespace modules {

// Opens the module `name` from the build's module folder, or else from beside the program, and
// resolves its one entry function. Null when neither place has it; that is logged, naming
// `whatStops` (what cannot work without it). Callers keep the result in a function-local
// static, so a module is looked for, and reported missing, once.
QFunctionPointer openEntry(const QString &name, const char *entryPoint, const QString &whatStops);

} // namespace modules
