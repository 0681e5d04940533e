#include "app/modules/day_register/controllers/day_register_controller.h"

#include "app/modules/day_register/controllers/add_day_register_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/grid/added_by.h"

using namespace Qt::StringLiterals;

namespace {

grid::GridValue endDay(const DayRegisterModel &r)
{
    return r.endDate ? grid::gridValue(*r.endDate) : day_register::notClosedYet.toString();
}

// A register without a start day cannot be placed in a period, so a period leaves it out.
bool startsWithin(const DayRegisterModel &r, const DatePeriod::Range &period)
{
    const QDate day =
        r.startDate && r.startDate->isValid() ? r.startDate->dateTime().date() : QDate();
    return day.isValid() && day >= period.start && day <= period.end;
}

} // namespace

bool DayRegisterController::canViewRegisters()
{
    return SessionState::granted(day_register::viewPermissions);
}

grid::RecordColumns<DayRegisterModel> DayRegisterController::columns()
{
    using namespace grid::look;
    using M = DayRegisterModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(10);
    c.add(u"Start Date"_s, &M::startDate, 25, centre | frozen, &ThemeRoles::success);
    c.add(u"End Date"_s, u"endDate"_s, 25, &endDay, date | centre | frozen, &ThemeRoles::warning);
    // Both balances keep their paise: a whole-number format would round the closing one.
    c.add(u"Opening"_s, u"open"_s, 20, &M::openingBalance, money | centre, &ThemeRoles::success);
    c.add(u"Closing"_s, u"close"_s, 20, &M::closingBalance, money | centre, &ThemeRoles::warning);
    c.add(u"Added By"_s, u"addedBy"_s, 25, &grid::addedByName<M>, centre);
    c.actions(20, {grid::RowAction::edit()});
    return c;
}

QCoro::Task<api::Result<QList<DayRegisterModel>>> DayRegisterController::getRegisters()
{
    if (!canViewRegisters())
        co_return QList<DayRegisterModel>();
    // The period as it was applied, before the controller may go.
    const std::optional<DatePeriod::Range> within = period();
    api::Result<QList<DayRegisterModel>> loaded = co_await PosServices::getDayRegisters();
    if (loaded && within)
        loaded->removeIf([&](const DayRegisterModel &r) { return !startsWithin(r, *within); });
    co_return loaded;
}

void DayRegisterController::editHandler(const DayRegisterModel &record)
{
    PageStack::push(routes::addDayRegister, {record});
}
