#include "app/modules/day_register/views/day_register_dialogs.h"

#include "app/modules/day_register/day_register_constants.h"
#include "app/session/day_register_store.h"
#include "app/utils/start_task.h"
#include "app/widgets/dialog_frame.h"

#include <QCoreApplication>

namespace {

// Runs once the dialog has gone: one dialog cannot send twice.
void sendBalance(bool open, double balance)
{
    startTask(open ? DayRegisterStore::open(balance) : DayRegisterStore::close(balance));
}

} // namespace

CustomDialogue *showOpenDayRegisterDialog(QWidget *context)
{
    return DialogFrame::askNumber(
        day_register::openTitle.toString(), day_register::openingBalance.toString(),
        day_register::invalidBalance.toString(), [](double b) { sendBalance(true, b); }, context);
}

CustomDialogue *showCloseDayRegisterDialog(QWidget *context)
{
    return DialogFrame::askNumber(
        day_register::closeTitle.toString(), day_register::closingBalance.toString(),
        day_register::invalidBalance.toString(), [](double b) { sendBalance(false, b); }, context);
}
