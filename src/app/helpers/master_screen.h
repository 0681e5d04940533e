#pragma once

#include "app/helpers/master_list.h"
#include "app/utils/start_task.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// The screen of a master list loaded whole (check lists, accessories; the project masters, whose
// forms are pages) and its form's dialog.
// The list's controller `C` holds `dataList`, `getData()` and `removeHandler(id)`.
namespace master_screen {

// "Refresh" loads the list again and "Add New" opens the form empty; the grid follows the list
// (no exports), a row's edit button opens the form on the record as the list holds it now, and
// its delete button asks the controller to remove it.
template<typename C, typename R>
void bind(ScreenBase *screen, MasterGrid<R> *grid, C *controller,
          std::function<void(const std::optional<R> &)> open)
{
    const QPointer<C> guarded(controller);
    screen->addAction(QStringLiteral("Refresh"), QStringLiteral("refresh"), [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    screen->addAction(QStringLiteral("Add New"), QStringLiteral("plus"),
                      [open] { open(std::nullopt); });
    bindList(screen, grid, &controller->dataList, {.exports = false});
    master_list::onRowButtons(
        grid, screen, &controller->dataList, [open](const R &found) { open(found); },
        [guarded](const QString &id) {
            if (guarded)
                startTask(guarded->removeHandler(id));
        });
}

// The same for a master list whose form is a page of its own (the project groups, stages and
// stage groups): "Refresh" loads `list` again, "New" opens the form empty (the controller's
// `openNew`), the grid follows the list (no exports), and a row's edit button opens the form on
// the record's id (`openEdit`).
template<typename C, typename R, typename L>
void bindFormPages(ScreenBase *screen, RecordGrid<R> *grid, L *list, C *controller)
{
    const QPointer<C> guarded(controller);
    screen->addAction(QStringLiteral("Refresh"), QStringLiteral("refresh"), [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    screen->addAction(QStringLiteral("New"), QStringLiteral("plus"), [guarded] {
        if (guarded)
            guarded->openNew();
    });
    bindList(screen, grid, list, {.exports = false});
    grid->onAction(QStringLiteral("edit"), screen, [guarded](const R &row) {
        if (guarded)
            guarded->openEdit(row.id.value_or(QString()));
    });
}

// The form's dialog, docked at the right and closed only by its buttons: Save runs the form
// controller's `save` while it stands and closes when that answers true (or once it has gone).
template<typename F>
CustomDialogue *showForm(const QString &title, QWidget *body, F *form,
                         QCoro::Task<bool> (F::*save)(), QWidget *context)
{
    const QPointer<F> guard(form);
    return DialogFrame::show(
        title, ui::scrolling(body),
        [guard, save]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            QCoro::Task<bool> saving = (guard.data()->*save)();
            co_return co_await std::move(saving);
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace master_screen
