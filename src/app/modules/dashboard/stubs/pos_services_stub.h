#pragma once

// Stand-in for the POS area's services until the POS feature lands; that feature replaces this
// file with its own PosServices. Only the call the session makes at sign-in is here.

#include "app/modules/dashboard/models/pending_session_records.h"

#include <QCoroTask>

#include <optional>

class PosServices
{
public:
    // GET "dayRegister/get": the open day register of the selected location, or nothing when
    // the request failed or the reply has no register.
    static QCoro::Task<std::optional<DayRegisterModel>> getDayRegister();
};
