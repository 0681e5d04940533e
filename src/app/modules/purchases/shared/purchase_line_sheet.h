#pragma once

#include <QString>

class BottomSheetMobile;
class PurchaseEntryCore;
class QWidget;

// The sheet of a placed line on the small layouts of the purchase entries: its
// quantity, costs, prices and line total. Typing goes into the line at once; the figures the
// entry works out follow it, except in the field being typed into. Save works the line out and
// settles it, and the sheet closes once that is done; Cancel undoes nothing.
namespace purchase_line_sheet {

struct Shape
{
    QString costCaption;
    QString costIncCaption;
    QString priceCaption;
    // The hint of an empty MRP or selling price.
    QString priceHint;
    // The line total right under the costs (the return), else last (the purchase).
    bool totalAfterCosts = false;
    // Typing works nothing out but a typed quantity; Enter works a cost out (the return).
    bool workOutOnEnter = false;
    // The MRP and the selling price are shown (an expense's goods are not sold on).
    bool prices = true;
    // The cost with tax is shown (an expense return sends the cost before tax alone).
    bool costWithTax = true;
};

BottomSheetMobile *open(QWidget *over, PurchaseEntryCore &entry, qsizetype line,
                        const Shape &shape);

} // namespace purchase_line_sheet
