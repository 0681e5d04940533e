#include "app/modules/sales/controllers/sale_deletion.h"

#include "app/core/event_hub.h"
#include "app/helpers/sale_events.h"

QCoro::Task<> SaleDeletion::remove(QString id, Guard guard, Call call, QString success,
                                   api::FailureToast failure)
{
    if (m_running.contains(id))
        co_return;
    QPointer self(this);
    m_running.insert(id);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction(std::move(guard), std::move(call), std::move(success), std::move(failure));
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    m_running.remove(id);
    if (removed)
        EventHub::publish(SaleDeletedEvent{id});
}
