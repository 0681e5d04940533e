#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_sales_return/add_sales_return_constants.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/entry_line_heights.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

#include <algorithm>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// After a line is added or confirmed the focus rests for a moment, then goes to the next SKU.
constexpr int skuPauseMs = 200;
// Where a header field starts under its caption.
constexpr int fieldTop = 28;
constexpr int totalsHeight = 70;

// The flex of each column by its place, whichever columns are shown.
constexpr int stretchAt[] = {1, 5, 2, 2, 2, 2, 2, 3, 2};

} // namespace

AddSaleReturnLargescreenViewView::AddSaleReturnLargescreenViewView(
    AddSalesReturnController &controller, QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
    , m_mrpShown(!isMrpDisabled())
{
    setObjectName(u"addSaleReturnLargescreenView"_s);
    AddSalesReturnController *c = &controller;
    rx::observe(this, {&c->isEdit, &c->sale}, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });

    // ---- Header: date, series and customer, the add-account button, the tax types.
    QWidget *addAccount = entry_screen::addAccountButton(
        [this] { return m_header; }, c, c->customer, u"sundry-debtors"_s,
        [c = QPointer(c)](const AccountModel &account) {
            if (c)
                c->handleCustomerSelecion(account);
        },
        u"addAccountButton"_s, u"Add Account"_s, this);
    m_addAccount = addAccount;
    // The customer's tax treatment follows the choice; the tax type next when there is one.
    const entry_screen::Header header = entry_screen::entryHeader(
        this, c->customer,
        [this](const AccountModel &account) {
            if (m_controller)
                m_controller->handleCustomerSelecion(account);
        },
        {c->dateController, c->voucherSeriesId, c->customer}, 3,
        // Level with the fields, under the captions.
        ui::widget(ui::column({ui::gap(fieldTop), addAccount, ui::stretch()}, 0)), &c->gstChoice,
        &c->vatChoice, {.fields = 6, .buttons = 0, .eachTax = 2},
        [this] { focusEntry(Column::sku); });
    m_header = header.fields;
    m_taxHeader = header.taxes;
    QWidget *headerPanel = header.panel;

    // ---- The lines: rows of the cart, and the entry row under them.
    const auto recompute = [this](bool entry) {
        return [this, entry](qsizetype line) {
            if (m_controller)
                m_controller->subTotalAmountHandler(entry, line);
            return false;
        };
    };
    EntryFlexes next(stretchAt);

    EntryColumns<ReturnLine> rows;
    rows.stop(u"SKU"_s, next({.hintOf = [](qsizetype line) { return QString::number(line + 1); }}));
    rows.pickerFor<ProductModel>(
        u"Item Name"_s, entry_screen::productCellPicker(),
        [](qsizetype, const ProductModel &) {
            snackbarV2(AlertType::error, u"Changing product is not allowed. Instead remove this "
                                         "line and add new line"_s);
        },
        &ReturnLine::productName, next({.note = [c](qsizetype line) {
            return line < c->itemLines.size() ? c->itemLines.at(line).variationTexts()
                                              : QStringList();
        }}));
    const auto tax = [c](const ReturnLine &line) { return c->itemTaxText(line); };
    const auto subTotal = [c](const ReturnLine &line) { return c->subTotalText(line); };
    rows.figure(sales_return::qtyCaption.toString(), 0, &ReturnLine::quantity,
                next({.hint = u"qty"_s, .onEnter = recompute(false)}));
    if (m_mrpShown)
        rows.shown(
            sales_return::mrpCaption.toString(),
            [](const ReturnLine &line) { return line.unitMrp.text; }, next());
    rows.figure(sales_return::priceCaption.toString(), 0, &ReturnLine::unitPrice,
                next({.hint = u"price"_s, .onEnter = recompute(false)}));
    rows.figure(sales_return::discountCaption.toString(), 0, &ReturnLine::lineDiscountAmount,
                next({.hint = u"discount"_s, .onEnter = [this](qsizetype line) {
                          if (!m_controller)
                              return true;
                          m_controller->subTotalAmountHandler(false, line);
                          if (QWidget *focused = focusWidget())
                              focused->clearFocus();
                          focusLineSku(line + 1, skuPauseMs);
                          return true;
                      }}));
    rows.shown(u"Tax"_s, tax, next());
    rows.shown(u"SubTotal"_s, subTotal, next());
    rows.widget(
        u"Remove"_s,
        [this](qsizetype line) {
            return entry_screen::removeLineCell([this, line] {
                if (m_controller)
                    m_controller->removeProduct(line);
            });
        },
        next({.headerIcon = u":/assets/icons/close.svg"_s}));

    next.restart();
    EntryColumns<ReturnLine> entry;
    entry.text(
        u"SKU"_s, &ReturnLine::sku,
        next({.hint = u"SKU"_s, .onEnter = entry_screen::codeCellEnter(this, m_controller, [this] {
                                    focusEntry(Column::qty);
                                })}));
    entry.pickerFor<ProductModel>(
        u"Item Name"_s, entry_screen::productCellPicker(),
        [this](qsizetype, const ProductModel &product) {
            if (m_controller)
                startTask(m_controller->selectProductHandler(product));
        },
        &ReturnLine::productName, next());
    entry.figure(sales_return::qtyCaption.toString(), 0, &ReturnLine::quantity,
                 next({.hint = u"qty"_s, .onEnter = recompute(true)}));
    if (m_mrpShown)
        entry.text(
            sales_return::mrpCaption.toString(),
            [](const ReturnLine &line) { return line.unitMrp.text; },
            [c](qsizetype, const QString &typed) { c->setEntryText(&ReturnLine::unitMrp, typed); },
            next({.hint = u"MRP"_s, .filter = u"^\\d*"_s}));
    entry.figure(sales_return::priceCaption.toString(), 0, &ReturnLine::unitPrice,
                 next({.hint = u"price"_s, .onEnter = recompute(true)}));
    entry.figure(sales_return::discountCaption.toString(), 0, &ReturnLine::lineDiscountAmount,
                 next({.hint = u"discount"_s, .onEnter = [this](qsizetype) {
                           addEntryLine();
                           return true;
                       }}));
    entry.shown(u"Tax"_s, tax, next());
    entry.shown(u"SubTotal"_s, subTotal, next());
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            QWidget *note = RoundedIconButton::lineAction(
                u":/assets/icons/edit.svg"_s, ThemeHelper::roles().primary, u"Line note"_s,
                [this] { setSellLineNoteHandler(); });
            QWidget *add = RoundedIconButton::lineAction(u":/assets/icons/plus.svg"_s,
                                                         ThemeHelper::roles().success,
                                                         u"Add line"_s, [this] { addEntryLine(); });
            return ui::widget(ui::row({ui::stretch(), note, add, ui::stretch()}, 4));
        },
        next());

    auto *table = new EntryTable<ReturnLine>(c->itemLines, rows, c->staticProductLine, entry,
                                             [c](qsizetype line) { c->removeProduct(line); });
    table->setObjectName(u"salesReturnLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    // A line is as tall as the notes under its cells: its batch's variations under the item, and
    // under a figure that is no number the message naming it, which wraps in a figure's narrow
    // cell onto a second line.
    entry_lines::followHeights<ReturnLine>(
        table, c->itemLines,
        [](const ReturnLine &line) {
            bool refused = false;
            for (const EntryFigure *figure :
                 {&line.quantity, &line.unitPrice, &line.lineDiscountAmount})
                refused = refused || !figure->isNumber();
            return std::max(int(line.variationTexts().size()), refused ? 2 : 0);
        },
        [](int notes) { return EntryTableBase::lineHeight + (notes ? 8 + 16 * notes : 0); });
    m_lines = table;

    // ---- The bill discount and the totals.
    m_discount = new FormView({c->discountController});
    m_discount->setColumns(1);
    m_discount->setFixedWidth(200);
    const auto save = [this] {
        if (m_controller)
            startTask(m_controller->saveSaleHandler());
    };
    const QPointer<AddSalesReturnController> o(c);
    const auto read = [o](double (AddSalesReturnController::*figure)() const) {
        return std::function<double()>([o, figure] { return o ? ((*o).*figure)() : 0.0; });
    };
    m_totals =
        entry_totals::salesReturn({.follows = {&c->itemLines, &c->totalsRefresh},
                                   .items = [o] { return o ? o->itemLines.size() : 0; },
                                   .discount = read(&AddSalesReturnController::totalDiscount),
                                   .tax = read(&AddSalesReturnController::totalTax),
                                   .grandTotal = read(&AddSalesReturnController::grandTotal),
                                   .decimalPoints = c->decimalPoints,
                                   .currencySymbol = &entry_screen::currencySymbol},
                                  save);
    m_totals->setFixedHeight(totalsHeight);
    entry_screen::bindSaveKeys(this, save);

    setBody(ui::widget(ui::column({headerPanel, ui::Item(m_lines).grow(1), m_discount, m_totals},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    setDefaultFocus(m_header->inputOf(&c->dateController));
}

int AddSaleReturnLargescreenViewView::column(Column which) const
{
    return entry_screen::columnOf(int(which), int(Column::mrp), m_mrpShown);
}

void AddSaleReturnLargescreenViewView::focusEntry(Column which, int delayMs)
{
    entry_screen::focusCellLater(m_lines, EntryTableBase::footLine, column(which), delayMs);
}

// The next line's SKU, or the entry row's after the last line.
void AddSaleReturnLargescreenViewView::focusLineSku(qsizetype line, int delayMs)
{
    if (m_controller && line >= m_controller->itemLines.size())
        line = EntryTableBase::footLine;
    entry_screen::focusCellLater(m_lines, line, column(Column::sku), delayMs);
}

// Enter in the entry discount, or the add button: the row's figures once more, the line into
// the cart, and a moment later the SKU field for the next one.
void AddSaleReturnLargescreenViewView::addEntryLine()
{
    if (!m_controller)
        return;
    if (!m_controller->subTotalAmountHandler(true))
        return;
    m_controller->confirmAddProductHandler();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    focusEntry(Column::sku, skuPauseMs);
}

void AddSaleReturnLargescreenViewView::setSellLineNoteHandler()
{
    if (!m_controller)
        return;
    QPointer<AddSalesReturnController> controller = m_controller;
    entry_screen::openLineNote(this, {.note = m_controller->staticProductLine().sellLineNote,
                                      .written = [controller](const QString &note) {
                                          if (controller)
                                              controller->setEntryText(&ReturnLine::sellLineNote,
                                                                       note);
                                      }});
}
