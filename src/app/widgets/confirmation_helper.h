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

    // The same question, whose Yes runs `call` while the popup stays open (both buttons wait
    // meanwhile, and a second tap is ignored): the popup closes once the call answers true, and
    // stays for another try or No when it answers false (the call has told why). True when the
    // call answered true; false after No, a press beside it, or the window going.
    static QCoro::Task<bool> confirmAndRun(QString message, std::function<QCoro::Task<bool>()> call,
                                           QWidget *context = nullptr);

    // A Yes that closes the popup with true and then runs `then`; a No that closes it with false.
    static std::function<void()> yesThen(std::function<void()> then);
    static std::function<void()> closeWithNo();
};
