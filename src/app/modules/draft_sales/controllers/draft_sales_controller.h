#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/sale_model.h"
#include "app/modules/sales/controllers/sale_deletion.h"

#include <QObject>

#include <QCoroTask>

// "/draft-sales": a page of the drafts kept at the point of sale for the selected location, the
// search of the filter panel, and what is done with a draft from its card. It lives as long as
// its route; a visit starts again from the first page with an empty search.
//
// A search works on the page the user is on; a page move and the refresh control show every
// draft again while the field keeps its text. What the point of sale does shows here at once: a
// draft it saves comes first (the one it replaced leaves), a sale it bills from a draft takes
// that draft off.
class DraftSalesController : public QObject
{
    Q_OBJECT
public:
    DraftSalesController();

    TextField searchController;
    api::PagedList<SaleModel> drafts;
    api::ListFilter filter;

    // The page shown, without the search: the refresh control.
    void getDrfts();

    // Asks the MPIN and the question, deletes the draft and takes its card off, found by its id;
    // the question closes whatever the answer, a refused or failed delete keeps the card. A
    // second tap on the same draft while its delete runs does nothing.
    QCoro::Task<> deleteSaleHandler(SaleModel draft);

private:
    SaleDeletion m_deletion;
};
