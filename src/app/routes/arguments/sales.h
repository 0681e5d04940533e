#pragma once

// What the routes of the sales documents: bookings, returns, quotations, a sale's page and the
// import of sales are opened with (app/routes/route.h says how route arguments work). An area that
// opens one of them includes this header, never the feature that shows it.

#include "app/data/models/booking_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/routes/route_names.h"

#include <QString>

#include <functional>
#include <optional>

namespace route_args {

// "/add-bookings": a booking to edit (`isEdit`), or a new one; `onClose` runs when the entry
// closes, saved or not (the list it was opened from loads again).
struct AddBookings
{
    bool isEdit = false;
    std::optional<BookingModel> booking;
    std::function<void()> onClose;
};

// "/add-sales-return": a return to edit (`isEdit`), or a sale to make a return of.
struct AddSalesReturn
{
    bool isEdit = false;
    SaleModel sale;
};

// "/add-quotation": a quotation to edit (`isEdit`), or a new one, blank or prefilled with the
// lines and customer of another document (a repair job sheet's estimate). `callback` is the
// opener's and is not run by the entry, which updates the quotations list itself.
struct AddQuotation
{
    bool isEdit = false;
    std::optional<QuotationModel> quotation;
    std::function<void()> callback;
};

// "/sale-detail": the sale, by its id.
struct SaleDetail
{
    QString id;
};

// "/import-sales-from-excel": the spreadsheet picked for the import, by its path.
struct ImportSalesFromExcel
{
    QString file;
};

} // namespace route_args
