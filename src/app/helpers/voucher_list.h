#pragma once

#include "app/data/api/paged_list.h"
#include "app/helpers/guarded_action.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QString>

// What a list of vouchers puts on its page: "Refresh" (the controller's `refresh`), the grid bound
// to the controller's `vouchers` as `options` says, "New Voucher" (its `newVoucher`) and the
// cursor in the grid. Neither action does anything once the controller went. The stock vouchers'
// lists and the landed cost vouchers stand on it.
template<typename C, typename R>
ListScreenBinding *bindVoucherList(ScreenBase *screen, RecordGrid<R> *grid, C *controller,
                                   ListScreenOptions options = {})
{
    const QPointer guarded(controller);
    screen->addAction(QStringLiteral("Refresh"), QStringLiteral("refresh"), [guarded] {
        if (guarded)
            guarded->refresh();
    });
    ListScreenBinding *binding = bindList(screen, grid, &controller->vouchers, std::move(options));
    screen->addAction(QStringLiteral("New Voucher"), QStringLiteral("plus"), [guarded] {
        if (guarded)
            guarded->newVoucher();
    });
    screen->setDefaultFocus(grid->view());
    return binding;
}

namespace voucher_list {

// A row's delete: `guard` first, then `remove`, told as `removed` and a failure as `failure`
// says; `list` loads again once the server removed it while `owner` is still there. False where
// nothing was removed.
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

} // namespace voucher_list
