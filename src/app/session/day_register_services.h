#pragma once

// The one POS call the session makes at sign-in; the POS feature keeps its own services.

#include "app/data/api/api_result.h"
#include "app/session/pending_session_records.h"

#include <QCoroTask>

#include <optional>

class DayRegisterServices
{
public:
    // GET "dayRegister/get": the open day register of the selected location, nullopt when the
    // reply holds none ("data" absent, null or not an object). Nothing is shown: the caller
    // shows the failure.
    static QCoro::Task<api::Result<std::optional<DayRegisterModel>>> getDayRegister();
};
