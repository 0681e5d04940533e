#include "app/modules/purchases/shared/purchase_lines_screen.h"

#include "app/core/form_field.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_line_heights.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The flex of each column, whichever others are shown.
constexpr int columnStretch[] = {1, 2, 4, 2, 2, 2, 2, 2, 2, 1};

QWidget *iconButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    return entry_screen::centredInCell(
        RoundedIconButton::lineAction(icon, fill, name, std::move(onTap)));
}

QWidget *centred(const QString &text)
{
    return new CustomText(text, CustomText::style(13, 500, Qt::AlignCenter));
}

} // namespace

PurchaseLinesScreen::PurchaseLinesScreen(PurchaseEntryCore &controller, Shape shape,
                                         QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_core(&controller)
    , m_shape(std::move(shape))
    , m_mrpShown(!isMrpDisabled())
{
    rx::observe(this, {&controller.isEdit}, [this] {
        if (m_core)
            setTitle(m_core->title());
    });
    // The location of a new document; an edit keeps the stored one.
    if (controller.isEdit() || !m_shape.chooseLocation)
        return;
    m_location = purchase_line_sheet::locationField(controller, m_shape.locationName);
    m_location->setFixedWidth(250);
    addTrailing(m_location);
}

QWidget *PurchaseLinesScreen::buildHeader(const FormGroup &fields, int columns, QWidget *buttons)
{
    PurchaseEntryCore *c = m_core;
    const bool taxes = m_shape.chooseTaxType;
    // The tax type next when there is one, then the entry row's product.
    const entry_screen::Header header = entry_screen::entryHeader(
        this, c->supplier, {}, fields, columns, buttons, taxes ? &c->gstChoice : nullptr,
        taxes ? &c->vatChoice : nullptr, {.fields = columns + 2, .buttons = 1, .eachTax = 1},
        [this] { focusCell(EntryTableBase::footLine, Column::item); });
    m_header = header.fields;
    m_taxHeader = header.taxes;
    return header.panel;
}

QWidget *PurchaseLinesScreen::addButtons()
{
    QWidget *supplierButton = entry_screen::addAccountButton(
        [this] { return m_header; }, m_core, m_core->supplier, u"sundry-creditors"_s,
        [core = QPointer(m_core)](const AccountModel &account) {
            if (core)
                core->supplier.setValue(account);
        },
        u"addSupplierButton"_s, u"Add Supplier"_s, this);
    m_addSupplier = supplierButton;
    auto *addProduct = new FormIconButton(u":/assets/icons/products.svg"_s,
                                          [] { PageStack::push(routes::addProduct); });
    addProduct->setObjectName(u"addProductButton"_s);
    addProduct->setAccessibleName(u"Add Product"_s);
    m_addProduct = addProduct;
    // Under the captions, level with the fields.
    return ui::widget(ui::column(
        {ui::gap(28), ui::row({ui::stretch(), supplierButton, addProduct}, 6), ui::stretch()}, 0));
}

void PurchaseLinesScreen::buildLines()
{
    PurchaseEntryCore *c = m_core;
    const bool onEnter = m_shape.workOutOnEnter;
    const int noteDecimals = m_shape.noteDecimals;
    const bool prices = m_shape.prices;
    const auto cell = [](Column which, EntryCell shape = {}) {
        shape.stretch = columnStretch[int(which)];
        return shape;
    };
    const QString numbers = EntryTableBase::numberFilter.toString();
    const auto code = [c](QString PurchaseLine::*member) {
        return std::function<void(qsizetype, const QString &)>(
            [c, member](qsizetype line, const QString &typed) {
                c->setLineText(true, line, member, typed);
            });
    };
    const auto figure = [c](bool entry, PurchaseFigure member) {
        return std::function<void(qsizetype, const QString &)>(
            [c, entry, member](qsizetype line, const QString &typed) {
                c->setLineText(entry, line, member, typed);
            });
    };
    const auto read = [](PurchaseFigure member) {
        return std::function<QString(const PurchaseLine &)>(
            [member](const PurchaseLine &line) { return (line.*member).text; });
    };
    // What the line total is made of: quantity times the cost before tax.
    const auto made = [c, noteDecimals](qsizetype line) {
        const PurchaseLine *row = c->lineAt(line == EntryTableBase::footLine, line);
        if (!row)
            return QStringList();
        const double value =
            purchase_line::counted(row->quantity) * purchase_line::counted(row->unitCostBeforeTax);
        return QStringList{
            formatting::amount(value, noteDecimals < 0 ? c->decimalPoints : noteDecimals) +
            u" exc"_s};
    };
    const auto recompute = [c](bool entry) {
        return std::function<bool(qsizetype)>([c, entry](qsizetype line) {
            c->subTotalAmountHandler(entry, line);
            return false;
        });
    };
    // A figure typed is worked into its row and the bill as the keys leave it, however they do.
    const auto settle = [c](bool entry, bool inclusive) {
        return std::function<void(qsizetype)>([c, entry, inclusive](qsizetype line) {
            if (inclusive)
                c->convertIncExcAmountHandler(entry, line);
            c->subTotalAmountHandler(entry, line);
        });
    };
    // A placed line's figure that is no number, as the entry reads it, is refused at its cell,
    // naming it, as it is typed: not first at the save. The entry row's is named when it is
    // confirmed.
    const auto refused = [c](EntryCell &shape, bool entry, PurchaseFigure member,
                             QStringView caption) {
        if (entry)
            return;
        shape.note = [c, member, caption = caption.toString()](qsizetype line) {
            const PurchaseLine *row = c->lineAt(false, line);
            return row && !c->readFigure(row->*member) ? QStringList{EntryFigure::refusal(caption)}
                                                       : QStringList();
        };
        shape.noteRole = &ThemeRoles::danger;
    };
    // A figure worked out on Enter where typing works nothing out; else Enter only moves on.
    const auto figureCell = [&](Column which, bool entry, const QString &hint,
                                PurchaseFigure member, QStringView caption) {
        EntryCell shape = cell(which, {.hint = hint, .filter = numbers});
        refused(shape, entry, member, caption);
        if (onEnter)
            shape.onEnter = recompute(entry);
        shape.onLeft = settle(entry, false);
        return shape;
    };
    // The cost with tax: worked back into the cost before tax, or (as typed) the row's total; the
    // line's confirmation where no price follows it.
    const auto costIncCell = [&](bool entry, std::function<bool(qsizetype)> confirm) {
        EntryCell shape = cell(Column::costInc, {.hint = u"0"_s, .filter = numbers});
        refused(shape, entry, &PurchaseLine::unitCostIncTax, purchase_line::costIncCaption);
        shape.onLeft = settle(entry, true);
        if (!prices)
            shape.onEnter = std::move(confirm);
        else if (onEnter)
            shape.onEnter = [c, entry](qsizetype line) {
                c->convertIncExcAmountHandler(entry, line);
                return false;
            };
        else
            shape.onEnter = recompute(entry);
        return shape;
    };
    const auto figureColumns = [&](EntryColumns<PurchaseLine> &columns, bool entry,
                                   std::function<bool(qsizetype)> confirm) {
        columns.text(purchase_line::qtyCaption.toString(), read(&PurchaseLine::quantity),
                     figure(entry, &PurchaseLine::quantity),
                     figureCell(Column::qty, entry, u"1"_s, &PurchaseLine::quantity,
                                purchase_line::qtyCaption));
        EntryCell cost = figureCell(Column::cost, entry, u"0"_s, &PurchaseLine::unitCostBeforeTax,
                                    purchase_line::costCaption);
        if (!m_shape.costWithTax)
            cost.onEnter = confirm;
        columns.text(purchase_line::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
                     figure(entry, &PurchaseLine::unitCostBeforeTax), cost);
        if (m_shape.costWithTax)
            columns.text(purchase_line::costIncCaption.toString(),
                         read(&PurchaseLine::unitCostIncTax),
                         figure(entry, &PurchaseLine::unitCostIncTax), costIncCell(entry, confirm));
        columns.shown(
            purchase_line::lineTotalCaption.toString(),
            [](const PurchaseLine &line) { return line.lineTotal.text; },
            cell(Column::lineTotal, {.note = made}));
        if (!prices)
            return;
        if (m_mrpShown)
            columns.text(purchase_line::mrpCaption.toString(), read(&PurchaseLine::unitMrp),
                         figure(entry, &PurchaseLine::unitMrp),
                         figureCell(Column::mrp, entry, u"0"_s, &PurchaseLine::unitMrp,
                                    purchase_line::mrpCaption));
        EntryCell last = cell(Column::price, {.hint = u"0"_s, .filter = numbers});
        refused(last, entry, &PurchaseLine::unitPrice, purchase_line::priceCaption);
        last.onEnter = std::move(confirm);
        last.onLeft = settle(entry, false);
        columns.text(purchase_line::priceCaption.toString(), read(&PurchaseLine::unitPrice),
                     figure(entry, &PurchaseLine::unitPrice), last);
    };

    EntryColumns<PurchaseLine> rows;
    rows.widget(
        u"Sn"_s, [](qsizetype line) { return centred(QString::number(line + 1)); },
        cell(Column::sn));
    rows.shown(u"SKU"_s, &PurchaseLine::sku,
               cell(Column::sku, {.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [c](qsizetype line, const ProductModel &product) { c->editProduct(product, line); },
        &PurchaseLine::productName, cell(Column::item));
    figureColumns(rows, false, [this](qsizetype line) {
        confirmLine(line);
        return true;
    });
    rows.widget(
        u"Action"_s,
        [c](qsizetype line) {
            return iconButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().danger,
                              u"Remove line"_s, [c, line] { c->removeProduct(line); });
        },
        cell(Column::action, {.headerIcon = u":/assets/icons/more.svg"_s}));

    EntryColumns<PurchaseLine> entry;
    entry.widget(
        u"Sn"_s, [](qsizetype) { return centred(u"#"_s); }, cell(Column::sn));
    entry.text(
        u"SKU"_s, [](const PurchaseLine &line) { return line.sku; }, code(&PurchaseLine::sku),
        cell(Column::sku,
             {.hint = u"SKU"_s, .onEnter = entry_screen::codeCellEnter(this, m_core, [this] {
                                    focusCell(EntryTableBase::footLine, Column::qty);
                                })}));
    entry.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [c](qsizetype, const ProductModel &product) { c->selectProductHandler(product); },
        &PurchaseLine::productName, cell(Column::item));
    figureColumns(entry, true, [this](qsizetype) {
        confirmEntry();
        return true;
    });
    entry.widget(
        u"Action"_s,
        [this](qsizetype) {
            return iconButton(u":/assets/icons/done.svg"_s, ThemeHelper::roles().success,
                              u"Add line"_s, [this] {
                                  if (m_core)
                                      startTask(m_core->confirmAddProductHandler(true, -1));
                              });
        },
        cell(Column::action));

    auto *table = new EntryTable<PurchaseLine>(c->itemLines, rows, c->staticProductLine, entry,
                                               [c](qsizetype line) { c->removeProduct(line); });
    table->setObjectName(m_shape.linesName);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    // A line is as tall as the notes under its cells: what its total is made of, and under a
    // figure that is no number the message naming it, which wraps in a figure's narrow cell
    // onto a second line.
    const auto refusals = [c](const PurchaseLine &line) {
        int count = 0;
        for (PurchaseFigure member :
             {&PurchaseLine::quantity, &PurchaseLine::unitCostBeforeTax,
              &PurchaseLine::unitCostIncTax, &PurchaseLine::unitMrp, &PurchaseLine::unitPrice})
            count += c->readFigure(line.*member) ? 0 : 1;
        return count;
    };
    entry_lines::followHeights<PurchaseLine>(table, c->itemLines, refusals, [](int refused) {
        return EntryTableBase::lineHeight + (refused ? 8 + 16 * 2 : 14);
    });
    m_lines = table;
}

void PurchaseLinesScreen::finish(QWidget *header, const FormGroup &charges, QWidget *totals,
                                 std::function<void()> save)
{
    const int count = int(charges.fields().size());
    m_charges = new FormView(charges);
    m_charges->setColumns(count);
    m_charges->setFixedWidth(count * 200 + (count - 1) * ui::space::large);
    setBody(ui::widget(
        ui::column({header, ui::Item(m_lines).grow(1), ui::row({m_charges, ui::stretch()}), totals},
                   ui::space::normal),
        ui::pagePadding(this)));
    bindBusy(m_core->isLoading);
    ArrowFocus::install(this);
    entry_screen::bindSaveKeys(this, settledSave(save));
    setDefaultFocus(m_header->inputOf(&m_core->purchaseDateController));
}

std::function<void()> PurchaseLinesScreen::settledSave(std::function<void()> save)
{
    return [lines = QPointer<EntryTableBase>(m_lines), save = std::move(save)] {
        if (lines)
            lines->settleTyping();
        save();
    };
}

bool PurchaseLinesScreen::shows(Column which) const
{
    if (which == Column::costInc)
        return m_shape.costWithTax;
    if (which == Column::price)
        return m_shape.prices;
    if (which == Column::mrp)
        return m_shape.prices && m_mrpShown;
    return true;
}

int PurchaseLinesScreen::column(Column which) const
{
    if (!shows(which))
        return -1;
    int at = int(which);
    for (const Column left : {Column::costInc, Column::mrp, Column::price})
        if (which > left && !shows(left))
            --at;
    return at;
}

void PurchaseLinesScreen::focusCell(qsizetype line, Column which, int delayMs)
{
    const int at = column(which);
    // Past the last line (the last one confirmed) the entry row is next.
    QTimer::singleShot(delayMs, this, [this, line, at] {
        if (!m_lines || !m_core)
            return;
        const bool placed = line != EntryTableBase::footLine && line < m_core->itemLines.size();
        m_lines->focusCell(placed ? line : EntryTableBase::footLine, at);
    });
}

void PurchaseLinesScreen::settled(qsizetype nextLine)
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    focusCell(nextLine, m_shape.afterConfirm, focusPauseMs);
}

// Enter in the entry row's last cell: the line into the document (or its refusal told), and
// a moment later the Item field for the next one, whatever came of it.
void PurchaseLinesScreen::confirmEntry()
{
    if (!m_core)
        return;
    if (!m_shape.prices && m_shape.costWithTax)
        m_core->convertIncExcAmountHandler(true, -1);
    if (m_shape.workOutOnEnter || !m_shape.prices)
        m_core->subTotalAmountHandler(true, -1);
    startTask(m_core->confirmAddProductHandler(true, -1), this,
              [this](bool) { settled(EntryTableBase::footLine); });
}

void PurchaseLinesScreen::confirmLine(qsizetype line)
{
    if (!m_core)
        return;
    if (!m_shape.prices && m_shape.costWithTax)
        m_core->convertIncExcAmountHandler(false, line);
    if (m_shape.workOutOnEnter || !m_shape.prices)
        m_core->subTotalAmountHandler(false, line);
    startTask(m_core->confirmAddProductHandler(false, line), this,
              [this, line](bool) { settled(line + 1); });
}

TotalsBar *PurchaseLinesScreen::buildTotals(TotalsLayout layout, const QString &totalsName,
                                            std::function<void()> save)
{
    PurchaseEntryCore *c = m_core;
    const QPointer<PurchaseEntryCore> owner(c);
    const auto figureOf = [owner](double (PurchaseEntryCore::*read)() const) {
        return std::function<double()>([owner, read] { return owner ? ((*owner).*read)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&c->itemLines, &c->totalsTrigger},
        .items = [owner] { return owner ? owner->itemLines.size() : 0; },
        .tax = figureOf(&PurchaseEntryCore::totalTax),
        .grandTotal = figureOf(&PurchaseEntryCore::grandTotal),
        .quantity = figureOf(&PurchaseEntryCore::qtyTotal),
        .decimalPoints = c->decimalPoints,
        .currencySymbol = &entry_screen::currencySymbol,
    };
    TotalsBar *totals = layout(std::move(source), settledSave(std::move(save)), nullptr);
    totals->setObjectName(totalsName);
    totals->setFixedHeight(70);
    return totals;
}

TotalsBar *PurchaseLinesScreen::buildDocumentPage(TotalsLayout layout, const QString &totalsName,
                                                  std::function<void()> save)
{
    PurchaseEntryCore *c = m_core;
    QWidget *header =
        buildHeader({c->purchaseDateController, c->refNoController, c->supplier}, 3, addButtons());
    buildLines();
    TotalsBar *totals = buildTotals(layout, totalsName, save);
    finish(header, {c->discountController, c->freightChargesController}, totals, std::move(save));
    return totals;
}
