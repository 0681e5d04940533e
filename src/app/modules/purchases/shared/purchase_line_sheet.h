#pragma once

#include "app/helpers/line_card_list.h"

#include <QString>

#include <QCoroTask>

class BottomSheetMobile;
class CustomInputFormField;
class LocationDropDown;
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

// The document's date on a confirm sheet: picked on the calendar, not typed (a touch keyboard
// has no use for it), and showing the date the entry holds as it changes.
CustomInputFormField *dateField(PurchaseEntryCore &entry, QWidget *over);
// The entry's location among the session's, named `name`: a pick that names a location becomes
// the entry's, and the field shows the entry's location as it changes.
LocationDropDown *locationField(PurchaseEntryCore &entry, const QString &name);
// The calendar over `over` from the entry's date (today when it has none): a picked day becomes
// its date and the totals are shown again; a cancelled calendar changes nothing.
QCoro::Task<> pickDate(PurchaseEntryCore &entry, QWidget *over);

// A return's lines on the small layout as cards (the product, its price with the currency, its
// quantity) whose minus and plus are the entry's, over the total with two decimals, shown again
// as the lines and the totals change. `options` names the parts and says what the strip, Save
// and a card's tap do.
LineCardList *returnLineCards(PurchaseEntryCore &entry, LineCardList::Options options);

} // namespace purchase_line_sheet
