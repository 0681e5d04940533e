#pragma once

#include "app/widgets/screen_base.h"

#include <QString>

#include <utility>

class ListScreenBinding;
struct ListScreenOptions;
template<typename R>
class RecordGrid;
namespace grid {
template<typename R>
class RecordColumns;
}

// A list of vouchers' page on a large window: the grid over `columns`, named `name` for the tests
// and the styles, bound to its controller by `bind` as `bindVoucherList` says (voucher_list.h,
// which the page's source includes); the grid and its binding stay at hand for the page's row
// actions.
template<typename R>
class VoucherListScreen : public ScreenBase
{
public:
    RecordGrid<R> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }

protected:
    VoucherListScreen(const QString &title, const QString &name, grid::RecordColumns<R> columns,
                      QWidget *parent)
        : ScreenBase(title, parent)
        , m_table(new RecordGrid<R>(std::move(columns)))
    {
        setObjectName(name);
    }
    template<typename C>
    void bind(C *controller)
    {
        m_list = bindVoucherList(this, m_table, controller);
    }
    template<typename C>
    void bind(C *controller, ListScreenOptions &&options)
    {
        m_list = bindVoucherList(this, m_table, controller, std::move(options));
    }

    RecordGrid<R> *m_table;
    ListScreenBinding *m_list = nullptr;
};
