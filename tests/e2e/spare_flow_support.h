#pragma once

// What the spare orders' end-to-end runs share: the screen reached from the job sheets' bar, its
// tabs pressed, a row's button pressed, and the spare-line dialog that opens.

#include "app/helpers/repair_helper/spare_request_dialog.h"
#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/grid/data_grid.h"
#include "e2e/e2e_session.h"

#include <QTest>

namespace spare_flow {

// The row of the grid's page whose spare has `name`; -1 when none.
inline int rowOf(const DataGrid *grid, const QString &name)
{
    const int at = grid->model()->columnOf(QStringLiteral("spareName"));
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->text(row, at) == name)
            return row;
    return -1;
}

// Presses the status tab `status` and waits for its list.
inline bool showTab(SpareRequestManageView *view, const QString &status)
{
    const int index = int(view->tabs()->options().indexOf(status));
    if (index < 0)
        return false;
    e2e::heldClick(view->tabs(), view->tabs()->cellRect(index).center());
    return QTest::qWaitFor(
        [&] {
            return view->tabs()->value() == status &&
                   view->grid()->loadState() != DataGrid::LoadState::loading;
        },
        e2e::stepWaitMs);
}

// The row's button `key` pressed on the spare named; the dialog it opened.
inline CustomDialogue *press(SpareRequestManageView *view, const QString &name, const QString &key)
{
    int row = -1;
    if (!QTest::qWaitFor([&] { return (row = rowOf(view->grid(), name)) >= 0; }, e2e::stepWaitMs))
        return nullptr;
    Q_EMIT view->grid()->actionTriggered(row, key);
    CustomDialogue *dialog = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            dialog = CustomDialogue::topmost();
            return dialog && dialog->findChild<SparePartRequestController *>();
        },
        e2e::stepWaitMs);
    return dialog;
}

inline CustomCheckboxMobile *choice(const QWidget *dialog, const QString &status)
{
    for (CustomCheckboxMobile *box : dialog->findChildren<CustomCheckboxMobile *>())
        if (box->title() == status && box->isVisible())
            return box;
    return nullptr;
}

} // namespace spare_flow
