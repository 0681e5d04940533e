#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/sales/controllers/sale_deletion.h"

#include <QObject>

#include <QCoroTask>

// "/sales": a page of the selected location's sales, the filter panel's fields, and what is done
// with a sale from its card. The session keeps it from sign-in to logout, so the page, its size
// and the fields survive a visit to another screen; the sales the point of sale saves come in at
// the top of the page (an edited one in its place).
//
// The page filters the page the user is on: "Filter" and "Reset" keep the page, every page move
// sends the fields as they stand, and the menu entry and the refresh control show the page
// without them while the panel keeps them.
class SalesController
    : public QObject
    , public SalesListSource
{
    Q_OBJECT
public:
    SalesController();

    TextField searchController;
    ChoiceField paymentStatusController;
    PickerField<AccountModel> customerController;
    PeriodField period;
    api::PagedList<SaleModel> sales;
    api::ListFilter filter;
    api::PagedList<SaleModel> &salesList() override { return sales; }

    // The page shown, without the filter: the menu entry and the refresh control.
    void getSales();
    // The name of the business's location with `id`; empty when it has none, or no name.
    static QString getLocationName(const QString &id);

    // Asks the right, the MPIN and the question, deletes the sale, then takes it off the page;
    // a refused or failed delete keeps the question and the card. A second tap on the same sale
    // while its delete runs does nothing.
    QCoro::Task<> deleteSaleHandler(SaleModel sale);

private:
    SaleDeletion m_deletion;
};
