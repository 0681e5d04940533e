#pragma once

#include "app/utils/date_periods.h"

#include <optional>

// The first and last day of the session's financial year, in the business's calendar; none
// before sign-in or while the year has no start or end.
std::optional<DatePeriod::Range> calculateFinancialYear();
