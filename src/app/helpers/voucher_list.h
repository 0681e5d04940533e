#pragma once

#include "app/utils/start_task.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <type_traits>

// What a list of vouchers puts on its page: "Refresh" (the controller's `refresh`, or the page
// shown loaded again as it stands where the controller has none), the grid bound
// to the controller's `vouchers` as `options` says, "New Voucher" (its `newVoucher`) and the
// cursor in the grid. Neither action does anything once the controller went. The stock vouchers'
// lists and the landed cost vouchers stand on it.
template<typename C, typename R>
ListScreenBinding *bindVoucherList(ScreenBase *screen, RecordGrid<R> *grid, C *controller,
                                   ListScreenOptions options = {})
{
    const QPointer guarded(controller);
    screen->addAction(QStringLiteral("Refresh"), QStringLiteral("refresh"), [guarded] {
        if constexpr (requires(C & c) { c.refresh(); }) {
            if (guarded)
                guarded->refresh();
        } else if (guarded) {
            guarded->vouchers.reload();
        }
    });
    ListScreenBinding *binding = bindList(screen, grid, &controller->vouchers, std::move(options));
    screen->addAction(QStringLiteral("New Voucher"), QStringLiteral("plus"), [guarded] {
        if (guarded)
            guarded->newVoucher();
    });
    screen->setDefaultFocus(grid->view());
    return binding;
}

// The row button `key` hands its record to `handler`, a member of `owner` (the controller's entry
// or delete, the page's own menu), and starts the task it gives; nothing once `owner` went.
template<typename R, typename C, typename F>
void bindVoucherRow(RecordGrid<R> *grid, const QString &key, C *owner, F handler)
{
    grid->onAction(key, owner, [owner, handler](const R &record) {
        if constexpr (std::is_void_v<std::invoke_result_t<F, C *, const R &>>)
            std::invoke(handler, owner, record);
        else
            startTask(std::invoke(handler, owner, record));
    });
}
