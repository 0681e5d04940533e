#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/purchase_family.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/option_menu.h"

#include <QObject>
#include <QSet>

#include <QCoroTask>

class QTimer;

// What a list of purchase vouchers is: the server's "type" of its rows, its title, its grid and
// the entries of a row's menu. The purchase list, the return list and the two expense lists are
// the same controller over another kind.
struct PurchaseListKind
{
    QString type;         // "Purchase" or "Return"
    QString title;        // the screen's and the workbook's title
    bool returns = false; // a return's delete asks the right and the MPIN first
    // The server's paths, the rights and the screens a row opens.
    const PurchaseFamily *family = &PurchaseFamily::stock();
};

// One page of the selected location's purchase vouchers of one kind, the filter panel's
// supplier, voucher number and period, and the grid's sort and column filters. The list is
// asked again only once its changes pause (reloadPause): a page move, a sort, a column filter
// and the panel all go through getList, and a burst of them sends one request with the state as
// it stood at the last. Only the latest request's reply is shown (the list's own rule).
class PurchaseListController : public QObject
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms

    explicit PurchaseListController(PurchaseListKind kind, QObject *parent = nullptr);

    const PurchaseListKind &kind() const { return m_kind; }

    // Pages of "purchase/search" ("expense-purchase/search"): pageNo, limit, type, supplier,
    // search, from, to, sort, filter, then the location the service adds.
    api::PagedList<PurchaseModel> purchases;
    PickerField<AccountModel> supplierController;
    TextField searchController;
    PeriodField period;
    api::ListFilter filter;

    // The grid's columns; the purchase list adds "Round Off Amount" and "Freight", the expense
    // purchase list reads "N/A" for a voucher of no supplier.
    grid::RecordColumns<PurchaseModel> columns() const { return columnsFor(m_kind); }
    static grid::RecordColumns<PurchaseModel> columnsFor(const PurchaseListKind &kind);
    // "Search" is what the server calls a cell that contains the text.
    static grid::ConditionTitles conditionTitles();

    // Reloads once the changes pause, with the query as it stands at this call.
    void getList();
    api::Query getPayLoad() const;
    // The pager: page `page` (from 0) of `size` records; 0 or less is every record.
    void getData(int page, int size);
    // What the grid asks: a new sort reloads the page, a changed column filter the first page,
    // and taking away the last filter reloads without it; anything else is the grid's pager.
    void gridAsked(const grid::GridPageRequest &request);
    const QList<grid::GridFilterRow> &appliedFilters() const { return m_appliedFilters; }
    // "Filter" and "Reset" (which has emptied the fields) ask the first page of what the panel
    // now narrows to.
    void filterHandler(bool isReset);

    // A purchase: the question, then the service (which asks "Delete Purchase", "Delete Expense
    // Purchase"). A return: the right first, the MPIN, then the question. Either reloads the list
    // once it is deleted.
    QCoro::Task<> deleteHandler(PurchaseModel purchase);

    // What the small window's totals show: sums over the page on hand.
    double totalTaxableValue() const;
    double totalTaxValue() const;
    double totalDiscountValue() const;
    double grandTotalValue() const;
    double totalDueValue() const;

    // A row's menu and a card's sheet, in order: the purchase list's "View", "Edit", "Delete",
    // "Print Label", "Purchase Return", "Print/Share"; the expense purchase list's "View",
    // "Edit", "Purchase Return", "Print/Share", "Delete"; the return lists' "View", "Edit",
    // "Delete", "Print/Share". A card's sheet adds "Print/Share (80MM)" and leaves out "Delete"
    // (and the expense lists' "Print Label").
    QList<MenuOption> rowMenu(const PurchaseModel &purchase);
    QList<MenuOption> cardSheet(const PurchaseModel &purchase);
    // The entry screen of `purchase` (the return entry for a return), which reloads the list
    // when it closes.
    void editHandler(const PurchaseModel &purchase);

private:
    QList<MenuOption> viewAndEdit(const PurchaseModel &purchase);
    MenuOption returnOption(const PurchaseModel &purchase);
    api::Query ownKeys() const;
    api::Query sortKeys() const;
    void reloadNow();

    PurchaseListKind m_kind;
    QTimer *m_reloadTimer;
    struct Asked
    {
        qint64 pageNo = 0;
        qint64 limit = 25;
        api::Query sorting;
        api::Query params;
    };
    Asked m_asked;
    qint64 m_pageNo = 0;
    qint64 m_limit = 25;
    std::optional<grid::GridSort> m_sort;
    QList<grid::GridFilterRow> m_filters;
    QList<grid::GridFilterRow> m_appliedFilters;
    bool m_hadFilters = false;
    QSet<QString> m_deleting;
};

// "/purchases".
class PurchasesController : public PurchaseListController
{
    Q_OBJECT
public:
    PurchasesController();
};
