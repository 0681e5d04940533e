#include "app/modules/add_production_voucher/views/add_production_voucher_view.h"

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown_search.h"
#include "app/modules/add_production_voucher/views/bom_variation_view.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/bom_dropdown_search.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_layouts.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using production_voucher_model::EdLine;

namespace {

// The costs and a line still to be split over batches in the theme's orange, a line whose
// batches match in its green.
QColor costColour()
{
    return ThemeHelper::roles().warning;
}
QColor matchedColour()
{
    return ThemeHelper::roles().success;
}
constexpr int consumedShares[] = {1, 5, 1, 1, 2, 1, 2, 2, 2};
constexpr int producedShares[] = {1, 5, 2, 1, 2, 2};

CustomText *text(const QString &shown, int size = 13, int weight = 400,
                 Qt::Alignment align = Qt::AlignLeft)
{
    return new CustomText(shown, CustomText::style(size, weight, align, 1));
}

QString itemText(const EdLine &line)
{
    const ProductModel p = line.item.value_or(ProductModel{});
    return p.name.value_or(QString()) + u" - "_s + p.sku.value_or(QString());
}

QString unitText(const EdLine &line)
{
    const QString name =
        line.item && line.item->unit ? line.item->unit->name.value_or(QString()) : QString();
    return name.isEmpty() ? u"-"_s : name;
}

double amountOf(const EdLine &line)
{
    return line.rate.value_or(0) * line.quantity.value_or(0);
}

QFrame *section(const QString &title, const QString &line, QWidget *content)
{
    auto *card = new QFrame;
    setThemeRole(card, u"card"_s);
    CustomText::Style accent = CustomText::style(12, 400, Qt::AlignLeft, 1);
    accent.color = matchedColour();
    ui::setLayout(card, ui::column({text(title, 15, 600), new CustomText(line, accent), content}),
                  QMargins(12, 12, 12, 12));
    return card;
}

// A row of cells in a table's proportions: the totals under a table's columns.
template<std::size_t N>
QWidget *shareRow(const int (&shares)[N], const QList<std::pair<int, CustomText *>> &cells)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 4);
    for (int column = 0; column < int(N); ++column) {
        QWidget *shown = new QWidget;
        for (const auto &[at, cell] : cells)
            if (at == column) {
                delete shown;
                shown = cell;
            }
        row->addWidget(shown, shares[column]);
    }
    return ui::widget(row);
}

CustomText *figure(const QString &name)
{
    auto *shown = text(QString(), 13, 500, Qt::AlignRight | Qt::AlignVCenter);
    shown->setObjectName(name);
    return shown;
}

SaveButton *saveButtonOf(AddProductionVoucherController *c, SaveButton::Options options)
{
    const QPointer guarded(c);
    options.onTap = [guarded] {
        if (guarded)
            startTask(guarded->saveHandler());
    };
    auto *save = new SaveButton(options);
    save->setObjectName(u"voucherSave"_s);
    // One press is one request: Save waits for the answer of the last.
    QObject::connect(&c->isLoading, &RxBase::changed, save,
                     [save, guarded] { save->setEnabled(guarded && !guarded->isLoading()); });
    return save;
}

SaveButton *generateButtonOf(AddProductionVoucherController *c, bool expanded)
{
    const QPointer guarded(c);
    auto *generate = new SaveButton({.title = u"Generate"_s,
                                     .onTap =
                                         [guarded] {
                                             if (guarded)
                                                 guarded->generateButtonHandler();
                                         },
                                     .isExpanded = expanded});
    generate->setObjectName(u"voucherGenerate"_s);
    return generate;
}

// The bills offered are the page the bills' list holds (the landing made it); none when the
// entry was opened without it.
QList<BillOfMaterialModel> billsOnHand()
{
    BomController *bills = ManufacturingModelController::boms();
    return bills ? bills->boms.get() : QList<BillOfMaterialModel>{};
}

template<typename Picker>
void bindBills(PickerField<BillOfMaterialModel> &field)
{
    field.setEditorFactory([](PickerField<BillOfMaterialModel> &bound) {
        auto *picker = new Picker(PickerOptions{});
        picker->setSource(&billsOnHand);
        attachPicker<BillOfMaterialModel>(bound, *picker);
        return picker;
    });
}

void bindPickers(AddProductionVoucherController *c, bool small)
{
    if (small) {
        bindPicker<LocationDropDownSearchMobile>(c->sourceLocationController, PickerOptions{},
                                                 u"Source Location*"_s);
        bindPicker<LocationDropDownSearchMobile>(c->targetLocationController, PickerOptions{},
                                                 u"Target Location*"_s);
        bindBills<BomDropDownSearchMobile>(c->bomNameController);
    } else {
        bindPicker<LocationDropDownSearch>(c->sourceLocationController, PickerOptions{});
        bindPicker<LocationDropDownSearch>(c->targetLocationController, PickerOptions{});
        bindBills<BomDropDownSearch>(c->bomNameController);
    }
}

} // namespace

QWidget *addProductionVoucherPage(AddProductionVoucherController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) {
            return new AddProductionVoucherLargeScreenView(guarded, parent);
        },
        [guarded](QWidget *parent) {
            return new AddProductionVoucherSmallScreenView(guarded, parent);
        });
}

// ---- Large

AddProductionVoucherLargeScreenView::AddProductionVoucherLargeScreenView(
    AddProductionVoucherController *c, QWidget *parent)
    : ScreenBase(c->title(), parent)
    , m_controller(c)
{
    setObjectName(u"addProductionVoucherLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bindPickers(c, false);
    m_header = new FormView({c->voucherNoController, c->startDateController, c->endDateController,
                             c->status, c->sourceLocationController, c->targetLocationController,
                             c->narrationController});
    m_header->setColumns(3);
    m_bomForm =
        new FormView({c->bomNameController, c->quantityController, c->addExpensesController});
    m_bomForm->setColumns(3);
    m_generate = generateButtonOf(c, true);
    m_header->setNextFocus(&c->narrationController, m_bomForm->inputOf(&c->bomNameController));

    auto *total = figure(u"totalProductionCost"_s);
    auto *perUnit = figure(u"productionCostPerUnit"_s);
    for (CustomText *cost : {total, perUnit}) {
        CustomText::Style style = CustomText::style(14, 600, Qt::AlignLeft, 1);
        style.color = costColour();
        cost->setStyle(style);
    }
    const QPointer guarded(c);
    const auto showCosts = [guarded, total, perUnit] {
        if (!guarded)
            return;
        total->setText(u"Total Production Cost: "_s + guarded->totalCostText());
        perUnit->setText(u"Production Cost/Unit: "_s + guarded->costPerUnitText());
    };

    // ---- Produced
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto pcell = [](int column, EntryCell shape = {}) {
        shape.stretch = producedShares[column];
        return shape;
    };
    EntryColumns<ProductionEntryRow> produced;
    produced.widget(
        u"Sn"_s,
        [](qsizetype line) { return entry_screen::centredInCell(text(QString::number(line + 1))); },
        pcell(pSn));
    produced.shown(
        u"Item"_s, [](const ProductionEntryRow &r) { return itemText(r.line); },
        pcell(pItem, {.align = left}));
    produced.text(u"Qty"_s, &ProductionEntryRow::first,
                  pcell(pQty, {.hint = u"0"_s,
                               .filter = EntryTableBase::numberFilter.toString(),
                               .onEdited = [guarded, this](qsizetype line) {
                                   if (guarded && line < m_produced.size())
                                       guarded->handleOutProductQtyChange(
                                           line, m_produced.at(line).first);
                               }}));
    produced.shown(
        u"Unit"_s, [](const ProductionEntryRow &r) { return unitText(r.line); },
        pcell(pUnit, {.align = left}));
    produced.text(u"Rate"_s, &ProductionEntryRow::second,
                  pcell(pRate, {.hint = u"Sale Price"_s,
                                .filter = EntryTableBase::numberFilter.toString(),
                                .onEdited = [guarded, this](qsizetype line) {
                                    if (guarded && line < m_produced.size())
                                        guarded->handleOutProductPriceChange(
                                            line, m_produced.at(line).second);
                                }}));
    produced.shown(
        u"Amount"_s,
        [guarded](const ProductionEntryRow &r) {
            return formatting::amount(amountOf(r.line), guarded ? guarded->decimalPoints : 2);
        },
        pcell(pAmount));
    m_producedTable = new EntryTable<ProductionEntryRow>(
        EntryTable<ProductionEntryRow>::FixedLines{}, m_produced, produced);
    m_producedTable->setObjectName(u"itemsProducedTable"_s);

    // ---- Consumed
    const auto ccell = [](int column, EntryCell shape = {}) {
        shape.stretch = consumedShares[column];
        return shape;
    };
    EntryColumns<ProductionEntryRow> consumed;
    consumed.widget(
        u"Sn"_s,
        [](qsizetype line) { return entry_screen::centredInCell(text(QString::number(line + 1))); },
        ccell(cSn));
    consumed.shown(
        u"Item"_s, [](const ProductionEntryRow &r) { return itemText(r.line); },
        ccell(cItem, {.align = left}));
    consumed.widget(
        u"Batches"_s,
        [this, guarded](qsizetype line) {
            // Its colour follows the line's batches: made again whenever the voucher changes.
            auto *host = new QWidget;
            auto *box = new QHBoxLayout(host);
            box->setContentsMargins(0, 0, 0, 0);
            box->setAlignment(Qt::AlignCenter);
            const auto paint = [this, guarded, line, box] {
                while (QLayoutItem *old = box->takeAt(0)) {
                    delete old->widget();
                    delete old;
                }
                const QList<EdLine> &lines =
                    guarded ? guarded->voucher().consumedLines : QList<EdLine>{};
                const bool pending = line < lines.size() && lines.at(line).variationsPending;
                const QColor colour = pending ? costColour() : matchedColour();
                QColor tint = colour;
                tint.setAlphaF(0.1);
                RoundedIconButton::Options look;
                look.icon = u":/assets/icons/stock.svg"_s;
                look.iconColor = colour;
                look.bgColor = tint;
                look.onTap = [this, line] { openBatches(line); };
                auto *button = new RoundedIconButton(look);
                button->setObjectName(pending ? u"batchesPending"_s : u"batchesMatched"_s);
                box->addWidget(button);
            };
            paint();
            if (guarded)
                connect(&guarded->voucher, &RxBase::changed, host, paint, Qt::QueuedConnection);
            return host;
        },
        ccell(cBatches));
    const auto consumedEdited = [guarded, this](qsizetype line) {
        if (guarded && line < m_consumed.size())
            guarded->handleConsumedProductQtyChange(line, m_consumed.at(line).first,
                                                    m_consumed.at(line).second);
    };
    consumed.text(u"Used Qty"_s, &ProductionEntryRow::first,
                  ccell(cUsed, {.hint = u"0"_s,
                                .filter = EntryTableBase::numberFilter.toString(),
                                .onEdited = consumedEdited}));
    consumed.text(u"Wastage Qty"_s, &ProductionEntryRow::second,
                  ccell(cWastage, {.hint = u"0"_s,
                                   .filter = EntryTableBase::numberFilter.toString(),
                                   .onEdited = consumedEdited}));
    consumed.shown(
        u"Net Qty"_s,
        [](const ProductionEntryRow &r) {
            return formatting::amount(r.line.quantity.value_or(0), 2);
        },
        ccell(cNet));
    consumed.shown(
        u"Unit"_s, [](const ProductionEntryRow &r) { return unitText(r.line); },
        ccell(cUnit, {.align = left}));
    consumed.shown(
        u"Rate"_s,
        [](const ProductionEntryRow &r) {
            return formatting::plainNumber(r.line.rate.value_or(0));
        },
        ccell(cRate));
    consumed.shown(
        u"Amount"_s,
        [guarded](const ProductionEntryRow &r) {
            return formatting::amount(amountOf(r.line), guarded ? guarded->decimalPoints : 2);
        },
        ccell(cAmount));
    m_consumedTable = new EntryTable<ProductionEntryRow>(
        EntryTable<ProductionEntryRow>::FixedLines{}, m_consumed, consumed);
    m_consumedTable->setObjectName(u"itemsConsumedTable"_s);

    // ---- Totals
    auto *producedQty = figure(u"producedTotalQty"_s);
    auto *producedRate = figure(u"producedTotalRate"_s);
    auto *producedAmount = figure(u"producedTotalAmount"_s);
    auto *producedTotals = shareRow(producedShares, {{pItem, text(u"Total"_s, 13, 500)},
                                                     {pQty, producedQty},
                                                     {pRate, producedRate},
                                                     {pAmount, producedAmount}});
    struct Footer
    {
        CustomText *qty = nullptr, *rate = nullptr, *amount = nullptr;
    };
    QList<Footer> footers;
    QList<QWidget *> footerRows;
    const QStringList labels{u"Sub Total"_s, u"Expenses / Unit"_s, u"Add.Expenses"_s, u"Final"_s};
    const QStringList keys{u"subTotal"_s, u"expensesPerUnit"_s, u"addExpenses"_s, u"final"_s};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        Footer f{i == 0 ? figure(keys.at(i) + u"Qty"_s) : nullptr, figure(keys.at(i) + u"Rate"_s),
                 figure(keys.at(i) + u"Amount"_s)};
        QList<std::pair<int, CustomText *>> cells{
            {cItem, text(labels.at(i), 13, 500)}, {cRate, f.rate}, {cAmount, f.amount}};
        if (f.qty)
            cells.append({cUsed, f.qty});
        footers.append(f);
        footerRows.append(shareRow(consumedShares, cells));
    }
    const auto showTotals = [guarded, producedQty, producedRate, producedAmount, footers] {
        if (!guarded)
            return;
        const int places = guarded->decimalPoints;
        const ProductionVoucherModel &v = guarded->voucher();
        double qty = 0, rate = 0, amount = 0;
        for (const EdLine &line : v.generatedLines) {
            qty += line.quantity.value_or(0);
            rate += line.rate.value_or(0);
            amount += amountOf(line);
        }
        producedQty->setText(formatting::amount(qty, places));
        producedRate->setText(formatting::amount(rate, places));
        producedAmount->setText(formatting::amount(amount, places));
        double usedQty = 0, rates = 0;
        for (const EdLine &line : v.consumedLines) {
            usedQty += line.quantity.value_or(0);
            rates += line.rate.value_or(0);
        }
        const production_costing::Costs costs = guarded->costs();
        const double perUnit = v.expensesPerUnit.value_or(0);
        const double quantity = guarded->outQuantity().value_or(0);
        const double added = guarded->addExpenses().value_or(0);
        footers.at(0).qty->setText(formatting::amount(usedQty, places));
        footers.at(0).rate->setText(formatting::amount(rates, places));
        footers.at(0).amount->setText(formatting::amount(costs.rawMaterials, places));
        footers.at(1).rate->setText(formatting::plainNumber(perUnit));
        footers.at(1).amount->setText(formatting::amount(perUnit * quantity, places));
        footers.at(2).rate->setText(formatting::plainNumber(added));
        footers.at(2).amount->setText(formatting::amount(added, places));
        footers.at(3).rate->setText(formatting::amount(rates + perUnit / quantity + added, places));
        footers.at(3).amount->setText(formatting::amount(costs.total, places));
    };

    const auto refresh = [this, showCosts, showTotals] {
        refreshRows();
        showCosts();
        showTotals();
    };
    refresh();
    connect(&c->voucher, &RxBase::changed, this, refresh);
    connect(&c->quantityController, &FieldBase::valueChanged, this, refresh);
    connect(&c->addExpensesController, &FieldBase::valueChanged, this, refresh);

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    cancel->setObjectName(u"voucherCancel"_s);
    cancel->setFixedSize(200, 45);
    m_save = saveButtonOf(c, {});
    m_save->setFixedSize(200, 45);

    auto *bomRow = ui::widget(ui::row({ui::Item(m_bomForm).grow(7),
                                       ui::Item(ui::aligned(m_generate, Qt::AlignBottom)).grow(1)}),
                              {});
    auto *info =
        section(u"Voucher Information"_s, u"Please Fill Product Voucher Information, Required *"_s,
                ui::widget(ui::column(
                    {m_header, bomRow, ui::widget(ui::row({total, ui::stretch(), perUnit}))})));
    QList<QWidget *> consumedParts{m_consumedTable};
    auto *consumedBox = new QWidget;
    auto *consumedLayout = new QVBoxLayout(consumedBox);
    consumedLayout->setContentsMargins(0, 0, 0, 0);
    consumedLayout->addWidget(m_consumedTable, 1);
    for (QWidget *row : footerRows)
        consumedLayout->addWidget(row);
    // Each table as tall as its lines (and its header), the page scrolling past them.
    const auto fitTables = [this] {
        m_producedTable->setFixedHeight(int(std::max<qsizetype>(1, m_produced.size()) + 1) *
                                        EntryTableBase::lineHeight);
        m_consumedTable->setFixedHeight(int(std::max<qsizetype>(1, m_consumed.size()) + 1) *
                                        EntryTableBase::lineHeight);
    };
    fitTables();
    connect(&c->voucher, &RxBase::changed, this, fitTables);

    auto *content = ui::widget(
        ui::column({info,
                    section(u"Items Produced"_s, u"Genrated / Produced Items Information"_s,
                            ui::widget(ui::column({m_producedTable, producedTotals}, 0))),
                    section(u"Items Consumed"_s, u"Consumed Raw Material Items Information"_s,
                            consumedBox),
                    ui::widget(ui::row({ui::stretch(), cancel, m_save}, 20))}),
        ui::pagePadding(this));
    auto *body = ui::scrolling(content);
    BusyOverlay::follow(body, c->isLoading);
    setBody(body);
    entry_screen::bindSaveKeys(this, [guarded] {
        if (guarded)
            startTask(guarded->saveHandler());
    });
    setDefaultFocus(m_header->inputOf(&c->startDateController));
}

AddProductionVoucherLargeScreenView::~AddProductionVoucherLargeScreenView()
{
    // The tables read the rows held here as they go: they go first.
    delete m_consumedTable;
    delete m_producedTable;
}

void AddProductionVoucherLargeScreenView::refreshRows()
{
    if (!m_controller)
        return;
    const AddProductionVoucherController *c = m_controller;
    const auto rowsOf = [](const QList<EdLine> &lines, const QStringList &first,
                           const QStringList &second) {
        QList<ProductionEntryRow> rows;
        for (qsizetype i = 0; i < lines.size(); ++i)
            rows.append({lines.at(i), first.value(i), second.value(i)});
        return rows;
    };
    m_consumed.assign(rowsOf(c->voucher().consumedLines, c->usedTexts, c->wastageTexts));
    m_produced.assign(rowsOf(c->voucher().generatedLines, c->producedTexts, c->rateTexts));
}

void AddProductionVoucherLargeScreenView::openBatches(qsizetype line)
{
    if (!m_controller)
        return;
    // The batches are split on a wide window only (the small layout offers no button; a window
    // made narrow under the large layout says so).
    if (ResponsiveWidget::isSmallScreen(this)) {
        snackbarV2(AlertType::warning, u"Not Available, Please Use Desktop Version"_s);
        return;
    }
    const std::optional<AddProductionVoucherController::BatchRequest> request =
        m_controller->batchRequest(line);
    if (!request)
        return;
    BomVariationView::open(
        request->batches, request->product, request->locationId,
        [guarded = m_controller, line](const QList<production_voucher_model::Variation> &chosen) {
            if (guarded)
                guarded->applyBatchResult(line, chosen);
        },
        this);
}

// ---- Small

namespace {

QWidget *pair(const QString &label, const QString &value)
{
    return ui::widget(ui::row({text(label, 13, 400), ui::stretch(), text(value, 13, 500)}));
}

// A card a line, then the list's total, made again whenever the voucher changes.
QWidget *lineCards(AddProductionVoucherController *c, bool producedList, const QString &name)
{
    auto *host = new QWidget;
    host->setObjectName(name);
    auto *box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    const QPointer guarded(c);
    const auto fill = [guarded, producedList, box] {
        while (QLayoutItem *old = box->takeAt(0)) {
            delete old->widget();
            delete old;
        }
        if (!guarded)
            return;
        const ProductionVoucherModel &v = guarded->voucher();
        const QList<EdLine> &lines = producedList ? v.generatedLines : v.consumedLines;
        double qty = 0, amount = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const EdLine &line = lines.at(i);
            qty += line.quantity.value_or(0);
            amount += amountOf(line);
            auto *card = new QFrame;
            card->setObjectName(u"productionLineCard"_s);
            setThemeRole(card, u"card"_s);
            const QString shownQty = producedList
                                         ? guarded->producedTexts.value(i)
                                         : formatting::plainNumber(line.quantity.value_or(0));
            ui::setLayout(
                card,
                ui::column({pair(u"Item:"_s, itemText(line)), pair(u"Qty:"_s, shownQty),
                            pair(u"Unit:"_s, unitText(line)),
                            pair(u"Rate:"_s, formatting::amount(line.rate.value_or(0), 2)),
                            pair(u"Amount:"_s, formatting::amount(amountOf(line), 2))},
                           2),
                QMargins(12, 8, 12, 8));
            box->addWidget(card);
        }
        auto *total = new QFrame;
        total->setObjectName(u"productionLinesTotal"_s);
        setThemeRole(total, u"card"_s);
        ui::setLayout(
            total,
            ui::column({text(u"Total"_s, 13, 600), pair(u"Qty:"_s, formatting::plainNumber(qty)),
                        pair(u"Rate:"_s, formatting::plainNumber(guarded->costs().rawMaterials)),
                        pair(u"Amount:"_s, formatting::plainNumber(amount))},
                       2),
            QMargins(12, 8, 12, 8));
        box->addWidget(total);
    };
    fill();
    QObject::connect(&c->voucher, &RxBase::changed, host, fill, Qt::QueuedConnection);
    return host;
}

} // namespace

AddProductionVoucherSmallScreenView::AddProductionVoucherSmallScreenView(
    AddProductionVoucherController *c, QWidget *parent)
    : ScreenBase(u"Add Production Voucher"_s, parent)
    , m_controller(c)
{
    setObjectName(u"addProductionVoucherSmall"_s);
    bindPickers(c, true);
    m_header = new FormView({c->voucherNoController, c->startDateController, c->endDateController,
                             c->status, c->sourceLocationController, c->targetLocationController,
                             c->narrationController, c->bomNameController, c->quantityController,
                             c->addExpensesController});
    m_header->setSmallScreenLook(true);
    auto *content = ui::widget(
        ui::column({m_header, generateButtonOf(c, true), text(u"Items Produced"_s, 15, 600),
                    lineCards(c, true, u"itemsProducedCards"_s), text(u"Items Consumed"_s, 15, 600),
                    lineCards(c, false, u"itemsConsumedCards"_s), ui::stretch()}),
        QMargins(10, 10, 10, 10));
    auto *scroll = ui::scrolling(content);

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }, .isExpanded = true});
    cancel->setObjectName(u"voucherCancel"_s);
    m_save = saveButtonOf(c, {.isExpanded = true});
    auto *bar = ui::widget(ui::row({ui::Item(cancel).grow(1), ui::Item(m_save).grow(1)}, 0));
    bar->setFixedHeight(56);

    auto *body = ui::widget(ui::column({ui::Item(scroll).grow(1), bar}, 0));
    BusyOverlay::follow(body, c->isLoading);
    setBody(body);
    entry_screen::bindSaveKeys(this, [guarded = m_controller] {
        if (guarded)
            startTask(guarded->saveHandler());
    });
    setDefaultFocus(m_header->inputOf(&c->startDateController));
}
