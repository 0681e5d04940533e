#pragma once

#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QString>

// What the lists of the stock vouchers put on their page: "Refresh" back to the first page, the
// grid bound to the controller's `vouchers` with the exports of the page, "New Voucher", and the
// cursor in the grid. Neither action does anything once the controller went.
template<typename C, typename R>
ListScreenBinding *bindVoucherList(ScreenBase *screen, RecordGrid<R> *grid, C *controller)
{
    const QPointer guarded(controller);
    screen->addAction(QStringLiteral("Refresh"), QStringLiteral("refresh"), [guarded] {
        if (guarded)
            guarded->refresh();
    });
    ListScreenBinding *binding = bindList(screen, grid, &controller->vouchers);
    screen->addAction(QStringLiteral("New Voucher"), QStringLiteral("plus"), [guarded] {
        if (guarded)
            guarded->newVoucher();
    });
    screen->setDefaultFocus(grid->view());
    return binding;
}
