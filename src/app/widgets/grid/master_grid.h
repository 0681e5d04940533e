#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/widgets/grid/record_grid.h"

#include <QStringList>

#include <functional>

class CustomDropDownList;

// The grid of a master list the server sends whole (repair accessories, check lists,
// suggestions; device models, project masters): the hidden "id", "S/n" numbered by the record's
// place in the loaded list (it travels with the row through sorts and filters), the screen's own
// columns, the row's "•••" buttons, and under it the pager with "Show:" and the page sizes. It
// pages, sorts and filters the list in memory; the server is asked again only when the list is
// reloaded. The page size chosen is the controller's, so it outlives the screen.
namespace master_grid {

// "25", "50", "100", "200", "500", "1000", "All".
QStringList sizeChoices();
// Rows a page for an entry of sizeChoices(); 0 for "All" (every row, also once the list grows;
// an empty list is then no page at all), 25 for a text that is none of them.
int pageSizeOf(const QString &entry);

// The columns of a master grid around the screen's own: "id", "S/n" (10 %), then `own`'s, then
// the delete and edit buttons (20 %).
template<typename R>
grid::RecordColumns<R> columns(const std::function<void(grid::RecordColumns<R> &)> &own)
{
    grid::RecordColumns<R> c;
    c.id(0).serial(10);
    own(c);
    c.actions(20, {grid::RowAction::remove(), grid::RowAction::edit()});
    return c;
}

// Puts "Show:" and its list beside the grid's pager, in place of the pager's own size list,
// following `size` (an entry of sizeChoices()) both ways.
CustomDropDownList *installSizeChoice(DataGrid *grid, Rx<QString> *size);

} // namespace master_grid

template<typename R>
class MasterGrid : public RecordGrid<R>
{
public:
    // `list` and `size` are the controller's; the grid follows both.
    MasterGrid(grid::RecordColumns<R> columns, api::RecordList<R> *list, Rx<QString> *size,
               QWidget *parent = nullptr)
        : RecordGrid<R>(std::move(columns), parent)
    {
        m_sizeList = master_grid::installSizeChoice(this, size);
        this->follow(list);
        this->setFilterRowVisible(true);
    }

    CustomDropDownList *sizeList() const { return m_sizeList; }

private:
    CustomDropDownList *m_sizeList = nullptr;
};
