#include "app/session/day_register_store.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/session/session_state.h"

namespace {

std::optional<QString> registerLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id : std::nullopt;
}

} // namespace

QCoro::Task<bool> DayRegisterStore::open(double balance)
{
    DayRegisterModel body;
    body.location = registerLocationId().value_or(QString());
    body.openingBalance = balance;
    api::Result<std::optional<DayRegisterModel>> opened =
        api::failureToast(co_await PosServices::openDayRegister(body));
    if (!opened)
        co_return false;
    // Opened, but the reply names no register: the server's open register is asked for, so the
    // till does not stay shut on this side while it is open on the server.
    if (!opened->has_value())
        opened = api::failureToast(co_await PosServices::getDayRegister());
    if (opened && opened->has_value())
        instance()->dayRegister = **opened;
    co_return true;
}

QCoro::Task<bool> DayRegisterStore::close(double balance)
{
    DayRegisterModel body;
    body.id = instance()->dayRegister().id;
    body.location = registerLocationId();
    body.closingBalance = balance;
    if (!body.id || !api::failureToast(co_await PosServices::closeDayRegister(body)))
        co_return false;
    // A register opened meanwhile (another dialog's) stays.
    Rx<DayRegisterModel> &current = instance()->dayRegister;
    if (current().id == body.id)
        current = DayRegisterModel{};
    co_return true;
}
