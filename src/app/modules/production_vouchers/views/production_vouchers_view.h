#pragma once

#include "app/data/models/production_voucher_model.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class ProductionVouchersController;
template<typename R>
class RecordGrid;
class CardListBinding;
class ListScreenBinding;

// The production vouchers, on route "/production-vouchers" or as a tab of the manufacturing
// landing (without its back arrow: the landing's own leads back): the grid from 768 logical
// pixels of width, the cards below.
QWidget *productionVouchersPage(ProductionVouchersController *controller, bool backArrow = true);

// A page of vouchers in the grid with its pager: refresh, the page's "Pdf" and "Excel", "New
// Voucher"; a tapped row opens its voucher, its "Actions" menu offers "View", "Edit", "Delete".
class ProductionVouchersLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProductionVouchersLargeScreenView(ProductionVouchersController *controller,
                                               QWidget *parent = nullptr);

    RecordGrid<ProductionVoucherModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    // The row's menu, as its "Actions" button opens it.
    void openMenu(const ProductionVoucherModel &voucher);

private:
    QPointer<ProductionVouchersController> m_controller;
    RecordGrid<ProductionVoucherModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

// A card a voucher over the pager; a card's "Actions" opens the sheet of "View", "Edit" and
// "Delete", which do what the grid's menu does.
class ProductionVouchersSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProductionVouchersSmallScreenView(ProductionVouchersController *controller,
                                               QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }
    // "Export to PDF" and "Export to Excel": the page the cards show, as the grid would list it;
    // the written file, empty when nothing was written.
    QCoro::Task<QString> exportPage(grid_export::ExportFormat format,
                                    grid::GridExportOptions options = {});

private:
    QPointer<ProductionVouchersController> m_controller;
    CardListBinding *m_cards = nullptr;
};

// One voucher as a small window's card: number, start date, narration, quantity, expenses and
// amount (two decimals), and the "Actions" bar.
QWidget *productionVoucherCard(const ProductionVoucherModel &voucher,
                               QPointer<ProductionVouchersController> controller);
