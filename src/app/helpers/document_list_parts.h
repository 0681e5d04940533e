#pragma once

#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/screen_layouts.h"

#include <QPointer>
#include <QString>

#include <functional>

// What the manufacturing document lists share (the bills of materials, the production
// vouchers): the page at both widths with or without its back arrow, the large window's grid
// with its actions, the small window's exports and a card's "Actions" bar.
namespace document_list {

// The list's page: `Large` from 768 logical pixels of width, `Small` below, each over the
// controller, with the back arrow only when `backArrow` (a tab of a landing leads back itself).
template<typename Large, typename Small, typename C>
QWidget *page(C *controller, bool backArrow)
{
    const QPointer<C> guarded(controller);
    return screenLayouts(
        [guarded, backArrow](QWidget *parent) {
            auto *view = new Large(guarded, parent);
            view->setBackVisible(backArrow);
            return view;
        },
        [guarded, backArrow](QWidget *parent) {
            auto *view = new Small(guarded, parent);
            view->setBackVisible(backArrow);
            return view;
        });
}

// The large window's grid over `list`, rows picked: "Refresh" loads the list again, the page's
// PDF and Excel, `newTitle` opens a new entry (the controller's openEntry()), a tapped row opens
// the record's page (C::openDetail) and its menu button `menu` at the button.
template<typename R, typename C, typename L>
ListScreenBinding *bindGrid(ScreenBase *screen, RecordGrid<R> *table, C *controller, L *list,
                            const QString &newTitle, std::function<void(const R &)> menu)
{
    table->setMode(RecordTableModel::Mode::select);
    const QPointer<C> guarded(controller);
    screen->addAction(QStringLiteral("Refresh"), QStringLiteral("refresh"), [guarded] {
        if (guarded)
            guarded->refresh();
    });
    ListScreenBinding *bound = bindList(
        screen, table, list, {.pdfTitle = QStringLiteral("Pdf"), .paging = {.keepsPage = true}});
    screen->addAction(newTitle, QStringLiteral("plus"), [guarded] {
        if (guarded)
            guarded->openEntry();
    });
    table->onRecordActivated(screen, &C::openDetail);
    table->onAction(QStringLiteral("menu"), screen, std::move(menu));
    screen->setDefaultFocus(table->view());
    return bound;
}

// The small window's "Export to PDF" and "Export to Excel", folded under the filter button.
void addExports(ScreenBase *screen, std::function<void(grid_export::ExportFormat)> exportPage);

// A card's "Actions": the filled bar that opens `options` in a sheet when tapped.
QWidget *cardActions(const QString &objectName, std::function<QList<MenuOption>()> options);

} // namespace document_list
