#pragma once

#include "app/data/models/financial_year_model.h"

#include <QCoroTask>

#include <functional>

// Switching the session to another financial year once the user has picked one in the switch
// dialog.
class FinancialYearHelper
{
public:
    // Milliseconds between the end of the session and the return to "/auth".
    static constexpr int returnToAuthDelayMs = 300;

    // `closeDialog` closes the switch dialog; it runs before anything is sent. On success the
    // session ends and "/auth" signs in again in the chosen year; otherwise the session is left
    // as it was.
    static QCoro::Task<void> switchFYConfirmHandler(FinancialYearModel year,
                                                    bool isCarryForwardEnabled,
                                                    std::function<void()> closeDialog = {});
};
