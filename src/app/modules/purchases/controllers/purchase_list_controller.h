#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/purchase_family.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QSet>

#include <QCoroTask>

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
// supplier, voucher number and period, and the grid's sort and column filters. A load waits for
// the changes to pause (reloadPause): a burst of page moves, sorts, column filters and the panel
// sends one request with the state as it stood at the last. Only the latest reply is shown.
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

    // The page on screen again, with the panel's fields as they stand.
    void getList();
    // The pager: page `page` (from 0) of `size` records; 0 or less is every record.
    void getData(int page, int size);
    // "Filter" and "Reset" (which has emptied the fields) ask the first page of what the panel
    // now narrows to.
    void filterHandler(bool isReset);

    // A purchase: the question, then the service (which asks "Delete Purchase", "Delete Expense
    // Purchase"). A return: the right first, the MPIN, then the question. Either reloads the list
    // once it is deleted.
    QCoro::Task<> deleteHandler(PurchaseModel purchase);

    // What the small window's totals show: a figure summed over the page on hand, an absent one
    // counting 0.
    double sumOf(std::optional<double> PurchaseModel::*figure) const;

    // The entry screen of `purchase` (the return entry for a return), which reloads the list
    // when it closes.
    void editHandler(const PurchaseModel &purchase);

private:
    // "type", then the panel's keys that are set, as the server reads them.
    api::Query ownKeys() const;

    PurchaseListKind m_kind;
    QSet<QString> m_deleting;
};

// "/purchases".
class PurchasesController : public PurchaseListController
{
    Q_OBJECT
public:
    PurchasesController();
};
