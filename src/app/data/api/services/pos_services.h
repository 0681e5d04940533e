#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/day_register_model.h"

#include <QList>

#include <QCoroTask>
#include <boost/json/object.hpp>

#include <optional>

// The till's calls. Each sends one request and hands back what came of it; a failure is the
// caller's to show (api::failureToast).
class PosServices
{
public:
    // The register open at the selected location; none when the reply carries no register.
    static QCoro::Task<api::Result<std::optional<DayRegisterModel>>> getDayRegister();
    // Every register of the business, in the server's order.
    static QCoro::Task<api::Result<QList<DayRegisterModel>>> getDayRegisters();
    // The register the server opened; none when its reply names none.
    static QCoro::Task<api::Result<std::optional<DayRegisterModel>>>
    openDayRegister(const DayRegisterModel &body);
    // The reply of the close or the edit; its content is not read.
    static QCoro::Task<api::Result<boost::json::object>>
    closeDayRegister(const DayRegisterModel &body);
    static QCoro::Task<api::Result<boost::json::object>>
    updateDayRegister(const DayRegisterModel &body);
};
