#pragma once

#include "app/core/rx.h"
#include "app/session/pending_session_records.h"
#include "app/session/permanent_store.h"

// The open day register of the selected location, loaded at sign-in
// (UserstateController::getDayRegister); emptied when a session ends.
class DayRegisterStore
{
public:
    static DayRegisterStore *instance() { return permanentStore<DayRegisterStore>(); }

    Rx<DayRegisterModel> dayRegister;

    void reset() { dayRegister = DayRegisterModel{}; }
};
