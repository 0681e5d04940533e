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

// The large layout the purchase entry and the purchase-return entry are made of: the location
// of a new document in the title bar, a header of document fields with the tax types beside
// them, the lines with the entry row at their foot, the charges and a totals bar. Driven by the
// keyboard: Enter moves on and confirms a line in its last cell, Arrow Down and Up walk every
// control, Alt+Enter saves. Each entry adds its own fields, buttons and totals bar.
class PurchaseLinesScreen : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, sku, item, qty, cost, costInc, lineTotal, mrp, price, action };
    // The pause before the focus goes back to a row's Item after a line was confirmed.
    static constexpr int focusPauseMs = 200;

    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    FormView *taxHeader() const { return m_taxHeader; }
    FormView *charges() const { return m_charges; }
    LocationDropDown *locationPicker() const { return m_location; }
    // The table's column of `column`; -1 for the MRP while the business hides it.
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
    };

    PurchaseLinesScreen(PurchaseEntryCore &controller, Shape shape, QWidget *parent);

    // The header's fields in `columns` columns, `buttons` (may be none) after them, then the tax
    // types of the business's regimes.
    QWidget *buildHeader(const FormGroup &fields, int columns, QWidget *buttons);
    // The lines and the entry row.
    void buildLines();
    // The page from the header, the lines, the `charges` fields and `totals`; `save` on
    // Alt+Enter.
    void finish(QWidget *header, const FormGroup &charges, QWidget *totals,
                std::function<void()> save);
    void focusCell(qsizetype line, Column column, int delayMs = 0);

private:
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
};
