#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class BomController;
template<typename R>
class RecordGrid;
class CardListBinding;
class ListScreenBinding;

// The bills of materials, on route "/bom" or as a tab of the manufacturing landing: the grid from
// 768 logical pixels of width, the cards below.
// On the landing it has no back arrow (`backArrow`): the landing's own leads back.
QWidget *bomPage(BomController *controller, bool backArrow = true);

// A page of bills in the grid with its pager: Refresh, the page's PDF and Excel, "New BOM"; a
// tapped row opens its bill, its "Actions" menu offers "View" and "Edit".
class BomLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BomLargeScreenView(BomController *controller, QWidget *parent = nullptr);

    RecordGrid<BillOfMaterialModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    // The row's menu, as its "Actions" button opens it.
    void openMenu(const BillOfMaterialModel &bom);

private:
    QPointer<BomController> m_controller;
    RecordGrid<BillOfMaterialModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

// A card a bill over the pager; a card's "Actions" opens the sheet of "View" and "Edit".
class BomSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BomSmallScreenView(BomController *controller, QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }
    // "Export to PDF" and "Export to Excel": the page the cards show, as the grid would list it;
    // the written file, empty when nothing was written.
    QCoro::Task<QString> exportPage(grid_export::ExportFormat format,
                                    grid::GridExportOptions options = {});

private:
    QPointer<BomController> m_controller;
    CardListBinding *m_cards = nullptr;
};

// One bill as a small window's card: its name, number, product, quantity, narration and cost,
// and the "Actions" bar.
QWidget *bomCard(const BillOfMaterialModel &bom, QPointer<BomController> controller);
