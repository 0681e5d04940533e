#pragma once

#include "app/data/models/sale_model.h"
#include "app/routes/arguments/pos.h"
#include "app/widgets/option_menu.h"

#include <QCoroTask>

#include <functional>

class QWidget;

// What the cards and the detail page of a saved sale do with it. Each works on the record it is
// handed, as it was when tapped; none keeps state.
namespace sale_actions {

// The sale's detail page.
void view(const SaleModel &sale);
// To the invoice printers with the default templates, not awaited, and told at once.
void printNow(const SaleModel &sale);
// The "Print Invoice" dialog, over `context`'s window.
void printDialog(const SaleModel &sale, QWidget *context);
void preview(const SaleModel &sale);
// The invoice PDF handed to the desktop's share; `download` saves it to the downloads folder.
void sharePdf(const SaleModel &sale, bool download = false);
// The customer's WhatsApp message with the invoice; nothing without the customer's phone.
void whatsApp(const SaleModel &sale);
// A new return of the sale.
void saleReturn(const SaleModel &sale);
// After the MPIN, the point of sale (`classic`: the classic one) on the sale, started afresh:
// the screen's controllers are dropped and the page opened 200 ms later.
QCoro::Task<> edit(SaleModel sale, bool classic);
// The point of sale (the terminal) on these arguments, started afresh: its controllers are
// dropped and the page opened 200 ms later.
void openPos(route_args::PosV2 arguments);
// The draft carried on at the point of sale, without the MPIN.
void continueDraft(SaleModel draft);
// After the MPIN, the return's entry screen on it.
QCoro::Task<> editReturn(SaleModel saleReturn);

// A saved sale's menu on a large window, in its order: "View", "Edit" (the classic POS), "Edit
// (POS)", "Print Invoice", "Sale Return", "Delete" (`remove`), "Preview PDF" and "Send Whatsapp
// Notification". The print dialog opens over `context`'s window.
QList<MenuOption> saleMenu(const SaleModel &sale, std::function<void()> remove, QWidget *context);

} // namespace sale_actions
