#pragma once

class QWidget;
class VoucherEntryController;

// The steps a voucher line goes through once it is typed, with their dialogs above `context`'s
// window: a payment's or receipt's line is split over projects, then (with bill-by-bill on) over
// the party's open bills; a row of any kind whose amount is completed on a large window is split
// over cost centres when its account is an income, expense or fixed-asset head and the business
// keeps cost centres.
namespace voucher_line_steps {

void install(VoucherEntryController &controller, QWidget *context);

} // namespace voucher_line_steps
