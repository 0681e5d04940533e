#pragma once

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
