#pragma once

#include "app/core/rx.h"
#include "app/widgets/screen_base.h"

#include <QString>

#include <functional>

class EntryTableBase;
class FormView;
class TotalsBar;

// What the large layouts of the stock vouchers entered line by line (a journal, a count) share:
// the header's fields in four columns over the lines, with the entry row at their foot, over the
// bar of totals and buttons; the title following the edit mode; the page busy while the
// controller is; Arrow Up and Down walking every field and Alt+Enter saving.
class StockEntryScreen : public ScreenBase
{
    Q_OBJECT
public:
    EntryTableBase *lines() const { return m_lines; }
    FormView *header() const { return m_header; }
    TotalsBar *totals() const { return m_totals; }

protected:
    // The title is `title()` again whenever `editMode` turns.
    StockEntryScreen(const Rx<bool> &editMode, std::function<QString()> title, QWidget *parent);

    // The page made of its parts, once they are built: `bar` holds `totals` (or is it) and keeps
    // its height however tall the lines grow; the cursor starts in `first`.
    void assemble(FormView *header, EntryTableBase *lines, TotalsBar *totals, QWidget *bar,
                  const Rx<bool> &busy, QWidget *first);

    // The cursor to a cell after `delayMs`, once a row added or rebuilt exists.
    template<typename Column>
    void focusCell(qsizetype line, Column column, int delayMs = 0)
    {
        focusCellAt(line, int(column), delayMs);
    }
    // The cell being edited lets go of the cursor, which goes to `column` of `line` once that
    // row exists (the entry row's after it went to the lines).
    template<typename Column>
    void moveOn(qsizetype line, Column column, int delayMs)
    {
        moveOnTo(line, int(column), delayMs);
    }
    // The line after `line` of `count`, the entry row after the last.
    static qsizetype lineAfter(qsizetype line, qsizetype count);

    // Save, the button's and Alt+Enter's.
    virtual void save() = 0;

private:
    void focusCellAt(qsizetype line, int column, int delayMs);
    void moveOnTo(qsizetype line, int column, int delayMs);

    EntryTableBase *m_lines = nullptr;
    FormView *m_header = nullptr;
    TotalsBar *m_totals = nullptr;
};
