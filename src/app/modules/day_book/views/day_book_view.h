#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/widgets/list_screen.h"

class CustomDialogue;
class TileGrid;

// The day book on a large window: the grid of every entry with its page's sums, the period and
// locations panel, the exports.
class DayBookLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DayBookLargescreenView(QWidget *parent = nullptr);

    RecordGrid<LedgerAioItemModel> *table() const { return m_table; }
    ListScreenBinding *binding() const { return m_list; }
    CustomDialogue *openFilterMenuHandler();

private:
    RecordGrid<LedgerAioItemModel> *m_table;
    ListScreenBinding *m_list;
};

// Below 768 pixels: the entries as cards, a tap on one opening its document.
class DayBookSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DayBookSmallscreenView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }
    CustomDialogue *openFilterMenuHandler();

private:
    void showState();

    TileGrid *m_cards;
};

// The filter panel both layouts open: the period and the locations.
CustomDialogue *openDayBookFilter(QWidget *context);
