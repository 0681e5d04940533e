#pragma once

class CustomerDropDownSearch;
class IconButtonV2;
class PosV2Controller;
class QWidget;
class UserDropDownSearch;

// The buttons and pickers the payment panel's tabs share, and how they close the panel.
namespace payment_buttons {

// Closes the payment panel `from` is shown in (the dialog, or the whole-window page of a small
// screen), keeping the bill as it is.
void closePanel(QWidget *from);

// The save arrow: a tap saves the sale and prints its invoice, a long press saves without
// printing.
IconButtonV2 *saveArrow(PosV2Controller &controller, QWidget *parent, bool iconOnly = false);

// "Cancel": closes the panel.
IconButtonV2 *cancelButton(QWidget *parent);

// The quick sales, "Cash Sale" and "Bank Sale": a whole-total payment line and the save, printing
// on a tap and not on a long press. Captioned, or an icon alone on a small screen.
IconButtonV2 *quickSaleButton(PosV2Controller &controller, bool bank, bool iconOnly,
                              QWidget *parent);

// "Draft": keeps the bill as a draft sale.
IconButtonV2 *draftButton(PosV2Controller &controller, bool iconOnly, QWidget *parent);

// Ties a tab's customer picker to the bill: it shows the bill's customer name, follows edits
// made elsewhere, and a choice becomes the bill's customer.
void bindCustomerPicker(CustomerDropDownSearch &picker, PosV2Controller &controller);
// The same for the bill's staff (the sale person).
void bindStaffPicker(UserDropDownSearch &picker, PosV2Controller &controller);

} // namespace payment_buttons
