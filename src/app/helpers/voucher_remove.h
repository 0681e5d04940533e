#pragma once

#include "app/data/api/paged_list.h"
#include "app/helpers/guarded_action.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace voucher_list {

// A row's delete: `guard` first, then `remove`, told as `removed` and a failure as `failure`
// says; `list` loads again once the server removed it while `owner` is still there. False where
// nothing was removed.
// `list` is the owner's: touched after the wait only while `owner` stands.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
inline QCoro::Task<bool> remove(QObject *owner, api::PagedListBase &list, Guard guard,
                                std::function<QCoro::Task<api::Result<bool>>()> remove,
                                QString removed,
                                api::FailureToast failure = api::FailureToast::on())
{
    QPointer alive(owner);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction(std::move(guard), std::move(remove), std::move(removed), std::move(failure));
    const std::optional<bool> done = co_await std::move(removing);
    if (!alive || !done)
        co_return false;
    list.reload();
    co_return true;
}

// The same for the record whose id is `id`, which `call` is handed: a record without one (never
// saved) asks nothing and removes nothing.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
inline QCoro::Task<bool> removeById(QObject *owner, api::PagedListBase &list,
                                    std::optional<QString> id, Guard guard,
                                    std::function<QCoro::Task<api::Result<bool>>(QString)> call,
                                    QString removed,
                                    api::FailureToast failure = api::FailureToast::on())
{
    if (!id || id->isEmpty())
        co_return false;
    QCoro::Task<bool> removing = voucher_list::remove(
        owner, list, std::move(guard), [call = std::move(call), id = *id] { return call(id); },
        std::move(removed), std::move(failure));
    co_return co_await std::move(removing);
}

} // namespace voucher_list
