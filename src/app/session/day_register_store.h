#pragma once

#include "app/core/rx.h"
#include "app/session/pending_session_records.h"
#include "app/session/permanent_store.h"

#include <QCoroTask>

// The open day register of the selected location: loaded at sign-in
// (UserstateController::getDayRegister), replaced when the till is opened, emptied when it is
// closed and when a session ends. A register is open exactly when it has an id.
class DayRegisterStore
{
public:
    static DayRegisterStore *instance() { return permanentStore<DayRegisterStore>(); }

    Rx<DayRegisterModel> dayRegister;

    void reset() { dayRegister = DayRegisterModel{}; }

    // Opens the till at the selected location with `balance`; the register the server opened
    // becomes the session's. True when the server took it.
    static QCoro::Task<bool> open(double balance);
    // Closes the session's open register with `balance`; nothing is sent without one.
    static QCoro::Task<bool> close(double balance);
};
