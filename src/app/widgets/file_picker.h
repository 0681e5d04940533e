#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

class QWidget;

// Asks the user for one existing file whose name ends in one of `extensions` ("xlsx"); the
// chosen path, or nothing when the user cancels. The dialog is window-modal and awaited, not
// run in a nested event loop.
QCoro::Task<std::optional<QString>> pickFile(QString caption, QStringList extensions,
                                             QWidget *context = nullptr);
