#pragma once

// The one POS call the session makes at sign-in; the POS feature keeps its own services.

#include "app/session/pending_session_records.h"

#include <QCoroTask>

#include <optional>

class DayRegisterServices
{
public:
    // GET "dayRegister/get": the open day register of the selected location, or nothing when
    // the request failed or the reply has no register.
    static QCoro::Task<std::optional<DayRegisterModel>> getDayRegister();
};
