#include "app/helpers/calculate_financial_year.h"

#include "app/core/container.h"
#include "app/session/userstate_controller.h"

std::optional<DatePeriod::Range> calculateFinancialYear()
{
    const auto *session = Container::find<UserstateController>();
    if (session == nullptr)
        return std::nullopt;
    const FinancialYearModel year = session->financialYear();
    if (!year.startDate || !year.endDate)
        return std::nullopt;
    return DatePeriod::Range{year.startDate->toLocal().dateTime().date(),
                             year.endDate->toLocal().dateTime().date()};
}
