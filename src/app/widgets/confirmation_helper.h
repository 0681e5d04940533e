#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

class ConfirmationHelper
{
public:
    // Asks `message` with "Click Yes To Proceed" under it. Yes and No only run their callback:
    // the callback closes the popup with an answer, through
    // CustomDialogue::closeWith(CustomDialogue::topmost(), true or false), before or after its
    // own work. Completes with that answer, or with none when the popup was closed without one
    // (a press beside it); callers count none as No.
    static QCoro::Task<std::optional<bool>> confirmationPopup(QString message,
                                                              std::function<void()> onYes,
                                                              std::function<void()> onNo,
                                                              QWidget *context = nullptr);

    // A Yes that closes the popup with true and then runs `then`; a No that closes it with false.
    static std::function<void()> yesThen(std::function<void()> then);
    static std::function<void()> closeWithNo();
};
