#pragma once

#include "app/data/models/sale_model.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomToggleButton;
class ListScreenBinding;
class QCheckBox;

// "/all-sales": the controller's pages in the grid over the pager. A large window offers the
// "Show Profit" switch, "Filter", the selection box with "Batch Update", the exports and the
// import; a narrow one refresh and filter only. A tap on a row opens the sale's page; its "•••"
// opens the sale's menu.
class AllSalesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AllSalesView(QWidget *parent = nullptr);

    RecordGrid<SaleModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    CustomToggleButton *profitSwitch() const { return m_profit; }
    QCheckBox *selectionBox() const { return m_selection; }
    QWidget *batchButton() const { return m_batch; }

    // The filter panel, its fields as the controller holds them.
    CustomDialogue *openFilterMenuHandler();
    // The "Batch Update" side dialog over the ticked sales.
    CustomDialogue *batchDialog() const { return m_batchDialog; }

private:
    void openMenu(const SaleModel &sale);
    void showBatchDialog();

    RecordGrid<SaleModel> *m_table;
    ListScreenBinding *m_list = nullptr;
    CustomToggleButton *m_profit = nullptr;
    QCheckBox *m_selection = nullptr;
    QWidget *m_batch = nullptr;
    QPointer<CustomDialogue> m_batchDialog;
};
