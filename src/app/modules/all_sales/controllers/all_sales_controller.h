#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/widgets/grid/grid_types.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// "/all-sales": the sales and returns of the chosen locations in one grid, a server page at a
// time. Every load (a page move, a sort, a column filter, the panel's Filter or Reset, a reload)
// is sent 500 ms after the last of a burst, with the query as it stood when that last one was
// asked for: the page, its size, the panel's keys, the grid's sort and column filters, then the
// locations. The grid's sort keeps the page shown, a new column filter goes back to the first
// page, the same filter typed again asks nothing (the document lists' rule of the grid).
class AllSalesController : public QObject
{
    Q_OBJECT
public:
    AllSalesController();

    // Either shows the grid; the server decides which sales a holder of the second receives.
    static QStringList getPermissions();

    // A delete under way; the list's own isLoading covers its loads.
    Rx<bool> isLoading{false};
    // "Show Profit": on for a user who may see profit figures. A flip takes effect at the next
    // load; the user without the right keeps the switch where it is.
    Rx<bool> profitReport{false};
    // The page counters keep the pagination record's names: sales.pageNo(), limit(), from(),
    // to(), totalDocs(), totalPages().
    api::PagedList<SaleModel> sales;

    // The filter panel's fields, in the panel's order.
    TextField searchController;
    ChoiceField type;
    ChoiceField paymentStatusController;
    PickerField<AccountModel> customerController;
    PeriodField period;
    PickerField<UserModel> staffController;
    PickerField<UserModel> addedByController;
    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    const FormGroup &filterForm() const { return m_form; }

    // The check boxes of the "S/n" cells; the ids ticked, in the order they were ticked.
    Rx<bool> isSelectionMode{false};
    RxList<QString> selectedIds;

    // The 29 columns, drawn cells and the row's menu button among them.
    grid::RecordColumns<SaleModel> getTableHead();

    // The page on screen again, as the filters stand.
    void getSales();
    // Page `pageNo` (from 0) of `limit` sales.
    void getData(qint64 pageNo, qint64 limit);
    // The first page as the panel's fields stand; `reset` empties them first, back to the type
    // "Sales" and the session's location alone.
    void filterHandler(bool reset);
    // The switch's flip: false when the user may not see profit figures (told so).
    bool setProfitReport(bool on);

    // " ₹500.00 of  ₹1200.00 Due" without the leading blank; " Paid" with the total for a paid
    // sale.
    static QString getBalanceDetailsForExport(const SaleModel &sale);
    // The tax type as stored, "ORDER", "REPAIR", "PROJECT", "RETURN", those that apply, with ",".
    static QString getTagsForExport(const SaleModel &sale);

    // The right, the MPIN, the question, then the delete; the page is asked for again after.
    QCoro::Task<> deleteSaleHandler(SaleModel sale);
    void handleSelectVoucher(const QString &id);
    // Ticks every sale of the page, or none when any is ticked.
    void bulkSelectAll();
    // The batch dialog, or "Please Select Vouchers" when nothing is ticked.
    void showBatchUpdateDialogue();
    // The right (the dialog stays), then the dialog closes, the MPIN, the question and one
    // request for every ticked sale; the same page is asked for again after.
    QCoro::Task<> bulkDeleteHandler();

Q_SIGNALS:
    // The view shows and closes the batch dialog.
    void batchDialogRequested();
    void batchDialogClosed();

private:
    void resetLocations();
    // The panel's keys of the next request, in the server's order, the locations last.
    api::Query ownKeys() const;

    FormGroup m_form;
};
