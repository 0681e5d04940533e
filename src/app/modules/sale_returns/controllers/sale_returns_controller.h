#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/sale_model.h"
#include "app/modules/sales/controllers/sale_deletion.h"

#include <QObject>

#include <QCoroTask>

// "/sale-returns": a page of the selected location's sale returns, the filter panel's fields,
// and what is done with a return from its card. It lives as long as its route; a visit starts
// again from the first page with empty fields.
//
// As on the sales list, the filter works on the page the user is on: "Filter" and "Reset" keep
// the page, every page move sends the three fields as they stand, and the refresh control shows
// the page without them while the panel keeps them. A return saved or deleted elsewhere shows
// here at once: a save reloads the page, a delete takes the card off.
class SaleReturnsController : public QObject
{
    Q_OBJECT
public:
    SaleReturnsController();

    TextField searchController;
    ChoiceField paymentStatusController;
    PickerField<AccountModel> customerController;
    api::PagedList<SaleModel> sales;
    api::ListFilter filter;

    // The page shown, without the filter: the refresh control.
    void getSales();
    // "Add New": the return entry on a blank sale, not an edit.
    void addNewHandler();
    // What "Add New" hands the entry: a paid, final return of nothing, dated now.
    static SaleModel newReturn();

    // Asks the right, the MPIN and the question, deletes the return and takes its card off,
    // found by its id; the question closes whatever the answer, a refused or failed delete keeps
    // the card. A second tap on the same return while its delete runs does nothing.
    QCoro::Task<> deleteSaleHandler(SaleModel sale);

private:
    SaleDeletion m_deletion;
};
