#include "app/modules/all_sales/views/all_sales_view.h"

#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/filter_people.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/all_sales/all_sales_constants.h"
#include "app/modules/all_sales/controllers/all_sales_controller.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/selection_chips.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

AllSalesView::AllSalesView(QWidget *parent)
    : ScreenBase(all_sales::title.toString(), parent)
{
    auto *c = controller<AllSalesController>();
    m_table = new RecordGrid<SaleModel>(c->getTableHead());
    m_table->setObjectName(u"SalesTable"_s);
    m_table->setMode(RecordTableModel::Mode::select);
    m_table->setFilterRowVisible(true);
    m_table->setStyleOptions({.borderRadius = 10});

    // A user without the right keeps the switch where it was.
    m_profit = new CustomToggleButton(
        all_sales::showProfit.toString(), c->profitReport(),
        [this, c](bool on) {
            if (!c->setProfitReport(on))
                m_profit->setValue(c->profitReport());
        },
        8);
    m_profit->setObjectName(u"showProfit"_s);
    connect(&c->profitReport, &RxBase::changed, m_profit,
            [this, c] { m_profit->setValue(c->profitReport()); });
    addControl(m_profit);
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});

    m_selection = new QCheckBox;
    m_selection->setObjectName(u"selectionMode"_s);
    m_selection->setAccessibleName(u"Select sales"_s);
    m_selection->setChecked(c->isSelectionMode());
    connect(m_selection, &QCheckBox::toggled, c, [c](bool on) { c->isSelectionMode = on; });
    auto *batch = new IconButtonV2({.title = all_sales::batchUpdate.toString(),
                                    .showBorder = false,
                                    .onTap = [c] { c->showBatchUpdateDialogue(); },
                                    .onTap2 = [c] { c->bulkSelectAll(); }});
    batch->setObjectName(u"batchUpdate"_s);
    m_batch = batch;
    QWidget *box =
        ui::bordered(ui::widget(ui::row({m_selection, batch}, ui::space::tight), {6, 0, 2, 0}));
    box->setFixedHeight(26 + 4);
    addControl(box);

    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getSales(); }, {.onLarge = false});
    m_list = bindList(this, m_table, &c->sales,
                      {.title = all_sales::title.toString(),
                       .exportsOnSmall = false,
                       .paging = {.keepsPage = true}});
    addAction(all_sales::importSales.toString(), u"excel"_s,
              [this] {
                  if (SalesImport *import = provided::find<SalesImport>())
                      import->salesImport(this);
              },
              {.onSmall = false});

    m_table->onRecordActivated(this, [](const SaleModel &sale) { sale_actions::view(sale); });
    m_table->onAction(all_sales::menuKey.toString(), this,
                      [this](const SaleModel &sale) { openMenu(sale); });
    m_table->onAction(all_sales::tickKey.toString(), c, [c](const SaleModel &sale) {
        c->handleSelectVoucher(sale.id.value_or(QString()));
    });
    // The check boxes are drawn from the selection: it changes, they are painted again.
    rx::observe(this, {&c->selectedIds, &c->isSelectionMode}, [this] {
        m_table->view()->viewport()->update();
        m_table->view()->frozenView()->viewport()->update();
    });
    connect(&c->isSelectionMode, &RxBase::changed, m_selection,
            [this, c] { m_selection->setChecked(c->isSelectionMode()); });

    bindBusy(c->isLoading);
    connect(c, &AllSalesController::batchDialogRequested, this, &AllSalesView::showBatchDialog);
    connect(c, &AllSalesController::batchDialogClosed, this, [this] {
        if (m_batchDialog)
            m_batchDialog->reject();
    });
}

CustomDialogue *AllSalesView::openFilterMenuHandler()
{
    auto *c = controller<AllSalesController>();
    filter_people::bindSalePeople(c->customerController, c->period, c->staffController,
                                  c->addedByController);
    QPointer<QWidget> context(this);
    const auto chooser = [](const QString &caption, const QString &button,
                            RxList<MultiSelectItem> &items, std::function<void()> choose) {
        return ui::formRow(caption, new SelectionChips(button, items, std::move(choose)));
    };
    QList<QWidget *> below{
        chooser(u"Locations"_s, u"Select Locations"_s, c->selectedLocations,
                [c] { showMultiLocationFilter(c->selectedLocations, [] {}); }),
        chooser(u"Categories"_s, u"Select Categories"_s, c->selectedCategories,
                [c, context] {
                    showMultiCategoryFilter(
                        &c->selectedCategories, [](const QVariant &) {}, context);
                }),
        chooser(u"Accounts"_s, u"Select Accounts"_s, c->selectedPaymentAccounts, [c, context] {
            const PaymentAccountListSource *source = provided::find<PaymentAccountListSource>();
            static const RxList<AccountModel> none;
            showMultiAccountFilter(
                &c->selectedPaymentAccounts, [](const QVariant &) {},
                source ? source->paymentAccountList() : none, context);
        })};
    return openFilterPanel(
        c->filterForm(), [c] { c->filterHandler(false); }, [c] { c->filterHandler(true); }, this,
        below);
}

void AllSalesView::openMenu(const SaleModel &sale)
{
    auto *c = controller<AllSalesController>();
    const QList<MenuOption> options = sale_actions::saleMenu(
        sale,
        [guarded = QPointer(c), sale] {
            if (guarded)
                startTask(guarded->deleteSaleHandler(sale));
        },
        this);
    if (isSmall())
        openOptionSheet(this, options);
    else
        openOptionMenuAt(this, m_table->lastActionRect().bottomLeft(), options);
}

void AllSalesView::showBatchDialog()
{
    auto *c = controller<AllSalesController>();
    CustomText::Style danger = CustomText::style(14, 500);
    danger.color = ThemeHelper::roles().danger;
    auto *question = new CustomText(all_sales::bulkDelete.toString(), danger);
    auto *remove = new IconButtonV2({.titleColor = ThemeHelper::roles().danger,
                                     .iconColor = ThemeHelper::roles().danger,
                                     .borderColor = ThemeHelper::roles().danger,
                                     .icon = u":/assets/icons/delete.svg"_s,
                                     .onTap = [c] { startTask(c->bulkDeleteHandler()); }});
    remove->setObjectName(u"bulkDelete"_s);
    remove->setAccessibleName(all_sales::bulkDelete.toString());
    QWidget *line = ui::tintedBox(ui::row({ui::Item(question).grow(1), remove}));
    auto *wrapper =
        new SideDialogueWrapper({.title = all_sales::batchUpdate.toString(), .onSave = [] {}},
                                ui::widget(ui::column({line, ui::stretch()}, 0)));
    m_batchDialog = openFilterSideDialogue(wrapper, true, this);
}
