#pragma once

#include "app/data/models/transaction_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomExpansionTile;
class CustomText;
class LedgerController;
class QVBoxLayout;
class SegmentedControlWithActions;

// The page of "/ledger": the gate of "View All Account Ledgers" over the large layout from 768
// logical pixels and the small one below.
QWidget *ledgerPage();

// The large layout: the account's profile and the period beside each other over the grid of
// the format shown (F1 or F2), with the voucher, print and export actions in the title bar.
class LedgerLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LedgerLargescreenView(QWidget *parent = nullptr);

    RecordGrid<TransactionModel> *table() const { return m_table; }
    SegmentedControlWithActions *formatTabs() const { return m_tabs; }
    CustomExpansionTile *profilePanel() const { return m_profile; }
    CustomExpansionTile *filterPanel() const { return m_filter; }
    CustomText *rangeText() const { return m_range; }
    // What the exports write: every entry the grid's filters keep, in its order.
    GridState exportState() const;

private:
    // The grid of the format shown, made anew: its columns judge the sides for the account and
    // its balance footer shows the account's balance as it stands.
    void rebuildTable();
    void showProfile();
    QCoro::Task<> exportTable(bool pdf);

    QPointer<LedgerController> m_controller;
    RecordGrid<TransactionModel> *m_table = nullptr;
    QVBoxLayout *m_tableSlot = nullptr;
    SegmentedControlWithActions *m_tabs = nullptr;
    CustomExpansionTile *m_profile = nullptr;
    CustomExpansionTile *m_filter = nullptr;
    QWidget *m_profileBody = nullptr;
    CustomText *m_range = nullptr;
};

// The small layout: the entries as cards, twenty a page, the totals under them and the pager;
// the profile and the period in sheets.
class LedgerMobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LedgerMobileView(QWidget *parent = nullptr);

    CustomText *pageText() const { return m_pageText; }
    QWidget *cards() const { return m_cards; }

    void openProfile();
    void openFilter();

private:
    void showEntries();

    QPointer<LedgerController> m_controller;
    QWidget *m_cards = nullptr;
    QVBoxLayout *m_cardList = nullptr;
    CustomText *m_pageText = nullptr;
};
