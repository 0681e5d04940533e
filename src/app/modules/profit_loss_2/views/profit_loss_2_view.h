#pragma once

#include "app/widgets/screen_base.h"

#include <QCoroTask>

class CustomDialogue;
class CustomExpansionTile;
class StatementTable;

// "/profit-loss-2": the statement's sections (purchases and expenses beside sales, indirect
// income and inventory on a large window; five closed tiles on a small one) and its summary.
// An account's name opens its ledger. The small window shows neither the opening balance nor
// the final figure.
class ProfitLoss2View : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProfitLoss2View(bool small, QWidget *parent = nullptr);

    // The section tables in the order purchases, expenses, sales, indirect income, inventory.
    QList<StatementTable *> sectionTables() const { return m_tables; }
    // The small window's tiles, in the same order; none on a large one.
    QList<CustomExpansionTile *> tiles() const { return m_tiles; }
    // The summary's lines as shown: each line's texts, left to right.
    QList<QStringList> summaryShown() const;
    // Each summary line's text colour, in the same order.
    QList<QColor> summaryColours() const;
    CustomDialogue *openFilterMenuHandler();
    // The A4 print of the statement held, opened in the PDF preview.
    QCoro::Task<> printPdf();
    // Opens the ledger of the account line `row` of section `table` (what a tap on its name
    // does); false for a line that is no account.
    bool openLedger(int table, int row);

private:
    void showReport();

    bool m_small;
    QList<StatementTable *> m_tables;
    QList<CustomExpansionTile *> m_tiles;
    QWidget *m_summary = nullptr;
};
