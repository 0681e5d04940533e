#pragma once

#include <QCoroTask>
#include <QPointer>

#include <chrono>
#include <optional>

class QDialog;

// Waits for a dialog that is already open (open() or show()). Resumes with the dialog's result
// code when it finishes, and with none when the dialog is destroyed before it finishes (its
// window closed, its owner deleted) or when `timeLimit` runs out first; the dialog is then
// rejected. A plain co_await on `finished` would never resume for a destroyed dialog. The
// caller resumes from the event loop, never inside the dialog's signal or destructor.
QCoro::Task<std::optional<int>>
awaitDialog(QPointer<QDialog> dialog,
            std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);
