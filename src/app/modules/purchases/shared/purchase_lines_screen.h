#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

#include <functional>

class EntryTableBase;
class FieldBase;
class FormGroup;
class FormView;
class LocationDropDown;
class PurchaseEntryCore;
class TotalsBar;

namespace entry_totals {
struct Source;
}

// The large layout the purchase entries are made of: the location of a new document in the
// title bar, a header of document fields with the tax types beside them, the lines with the
// entry row at their foot, the charges and a totals bar. Driven by the keyboard: Enter moves on
// and confirms a line in its last cell, Arrow Down and Up walk every control, Alt+Enter saves.
// Each entry adds its own fields, buttons and totals bar.
class PurchaseLinesScreen : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, sku, item, qty, cost, costInc, lineTotal, mrp, price, action };
    // The pause before the focus goes back to a row's Item after a line was confirmed.
    static constexpr int focusPauseMs = 200;

    EntryTableBase *lines() const { return m_lines; }
    QWidget *addSupplierButton() const { return m_addSupplier; }
    QWidget *addProductButton() const { return m_addProduct; }
    FormView *header() const { return m_header; }
    FormView *taxHeader() const { return m_taxHeader; }
    FormView *charges() const { return m_charges; }
    LocationDropDown *locationPicker() const { return m_location; }
    // The table's column of `column`; -1 for a column left out (the MRP while the business hides
    // it, the prices of a document that sells nothing on).
    int column(Column column) const;

protected:
    struct Shape
    {
        // The names the location picker and the lines' table are found by.
        QString locationName;
        QString linesName;
        // Typing only writes a cell, and Enter works the row out (the return); else the row
        // follows each keystroke (the purchase).
        bool workOutOnEnter = false;
        // The decimals of the "exc" note under a line total; -1 for the business's.
        int noteDecimals = -1;
        // The MRP and selling price columns. Without them (goods for the business's own use) the
        // cost with tax is the row's last cell: Enter there works the cost before tax back from
        // it and confirms the line.
        bool prices = true;
        // The cost with tax column; without it (and without prices) the cost before tax is the
        // row's last cell.
        bool costWithTax = true;
        // A new document's location in the title bar, and the tax types in the header; a
        // document that takes both from where it was opened offers neither.
        bool chooseLocation = true;
        bool chooseTaxType = true;
        // Where the keyboard goes, in the next row, once a line was confirmed.
        Column afterConfirm = Column::item;
    };

    PurchaseLinesScreen(PurchaseEntryCore &controller, Shape shape, QWidget *parent);

    // The header's fields in `columns` columns, `buttons` (may be none) after them, then the tax
    // types of the business's regimes.
    QWidget *buildHeader(const FormGroup &fields, int columns, QWidget *buttons);
    // "Add Supplier" (the quick account form, its account chosen) and "Add Product", level with
    // the header's fields.
    QWidget *addButtons();
    // The lines and the entry row.
    void buildLines();
    // The page from the header, the lines, the `charges` fields and `totals`; `save` on
    // Alt+Enter.
    void finish(QWidget *header, const FormGroup &charges, QWidget *totals,
                std::function<void()> save);
    void focusCell(qsizetype line, Column column, int delayMs = 0);
    // `save` after the figure typed in the cell the keys are on is worked into its row and the
    // bill: what a save from the bar's button or Alt+Enter sends is what the screen shows.
    std::function<void()> settledSave(std::function<void()> save);

    using TotalsLayout = TotalsBar *(*)(entry_totals::Source source, std::function<void()> save,
                                        QWidget *parent);
    // The entry's totals bar, named `totalsName` and 70 pixels high, as `layout` lays out the
    // figures summed from the document's lines (items, quantity, tax, grand total), read again
    // as the lines or the totals signal change; `save` on its button once the cell being typed
    // in is settled.
    TotalsBar *buildTotals(TotalsLayout layout, const QString &totalsName,
                           std::function<void()> save);
    // The whole page of an entry whose header is the date, the reference and the supplier beside
    // the quick-add buttons and whose charges are the discount and the freight: its totals bar,
    // named `totalsName`, as `layout` lays out the item count, tax and grand total, read again as
    // the lines change; `save` on the bar's button and on Alt+Enter.
    TotalsBar *buildDocumentPage(TotalsLayout layout, const QString &totalsName,
                                 std::function<void()> save);

private:
    bool shows(Column column) const;
    void confirmEntry();
    void confirmLine(qsizetype line);
    void settled(qsizetype nextLine);

    QPointer<PurchaseEntryCore> m_core;
    Shape m_shape;
    bool m_mrpShown = true;
    FormView *m_header = nullptr;
    FormView *m_taxHeader = nullptr;
    FormView *m_charges = nullptr;
    EntryTableBase *m_lines = nullptr;
    LocationDropDown *m_location = nullptr;
    QWidget *m_addSupplier = nullptr;
    QWidget *m_addProduct = nullptr;
};
