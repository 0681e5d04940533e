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

// Below 768 pixels: the entries as cards, a tap on one opening its document, and the exports
// of every card under the large grid's columns.
class DayBookSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DayBookSmallscreenView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }
    CustomDialogue *openFilterMenuHandler();
    // Where the exports go and what opens them; the title is the large window's, with no total
    // line either.
    grid::GridExportOptions exportOptions;
    // Writes the entries held now; the written file's path, empty when nothing was written.
    QCoro::Task<QString> exportTo(grid_export::ExportFormat format);

private:
    void showState();

    TileGrid *m_cards;
};

// The filter panel both layouts open: the period and the locations.
CustomDialogue *openDayBookFilter(QWidget *context);
