#include "app/helpers/ledger_entry_cards.h"

#include "app/routes/arguments/purchases.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

CustomText *line(const QString &text, int size = 13, int weight = 400, QColor colour = {},
                 Qt::Alignment align = Qt::AlignLeft, const QString &name = {})
{
    CustomText::Style style = CustomText::style(size, weight, align);
    style.color = colour;
    auto *shown = new CustomText(text, style);
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

QString money(std::optional<double> value)
{
    if (!value)
        return {};
    return std::isnan(*value) ? u"NaN"_s : formatting::twoDecimals(*value);
}

QString dateOf(const LedgerAioItemModel &entry)
{
    return entry.date && entry.date->isValid() ? entry.date->dateTime().toString(u"dd-MM-yyyy"_s)
                                               : QString();
}

QString nameOf(const std::optional<ledger_aio_item_model::From> &party)
{
    return party ? party->name.value_or(QString()) : QString();
}

// A card's box: the left edge in the accent colour, the card surface inside.
QWidget *cardBox(QLayout *content, const QColor &accent, int edge)
{
    auto *inner = new QFrame;
    setThemeRole(inner, u"card"_s);
    ui::setLayout(inner, content, QMargins(14, 10, 14, 10));
    auto *edgeBar = ui::roundedFill([accent] { return accent; }, 0);
    edgeBar->setFixedWidth(edge);
    auto *box = new QWidget;
    ui::setLayout(box, ui::row({edgeBar, ui::Item(inner).grow(1)}, 0));
    return box;
}

// One cell of an item table: the text, and under it smaller grey lines.
QWidget *tableCell(const QString &text, const QStringList &under, QColor colour, int weight)
{
    auto *box = new QVBoxLayout;
    box->setSpacing(2);
    box->addWidget(line(text, 13, weight, colour));
    for (const QString &u : under)
        box->addWidget(line(u, 12, 400, ThemeHelper::roles().muted));
    return ui::widget(box);
}

// A table in a rounded box: the header row on the table-header colour, then the rows.
QWidget *itemTable(const QStringList &header, const QList<QList<QWidget *>> &rows,
                   const QList<int> &shares, const QList<QColor> &tinted = {})
{
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    const auto place = [grid](QWidget *w, int r, int c, const QColor &tint) {
        auto *cell = new QFrame;
        if (tint.isValid()) {
            cell->setAutoFillBackground(true);
            QPalette palette = cell->palette();
            palette.setColor(QPalette::Window, tint);
            cell->setPalette(palette);
        }
        ui::setLayout(cell, ui::column({w}, 0), QMargins(6, 4, 6, 4));
        grid->addWidget(cell, r, c);
    };
    for (qsizetype c = 0; c < header.size(); ++c) {
        place(line(header.at(c), 13, 500, {}, Qt::AlignCenter), 0, int(c),
              ThemeHelper::getTableHeaderColor());
        grid->setColumnStretch(int(c), shares.value(c, 1));
    }
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows.at(r).size(); ++c)
            place(rows.at(r).at(c), int(r + 1), int(c), tinted.value(r));
    auto *box = ui::bordered(ui::widget(grid));
    box->setObjectName(u"itemTable"_s);
    return box;
}

QStringList notesOf(const ledger_aio_item_model::ItemLine &l)
{
    QStringList notes;
    if (const QString note = l.sellLineNote.value_or(QString()); !note.isEmpty())
        notes.append(note);
    for (const ledger_aio_item_model::VariationDatum &v : l.variationData)
        notes.append(v.name.value_or(QString()) + u": "_s + v.value.value_or(QString()));
    return notes;
}

bool highlighted(const ledger_aio_item_model::ItemLine &l, const std::optional<QString> &id)
{
    // An absent id marks the lines that have no product.
    return l.productId == id;
}

QLayout *dateAndParty(const LedgerAioItemModel &e, int size, const QString &caption,
                      const QString &value)
{
    return ui::row({line(u"Date: "_s, size), line(dateOf(e), size), ui::stretch(),
                    line(caption, size), line(value, size, 500, {}, Qt::AlignLeft, u"cardParty"_s)},
                   ui::space::tight);
}

QWidget *totalLine(const LedgerAioItemModel &e, int size)
{
    return line(u"Total: "_s + money(e.amount.value_or(0)), size, 500, {}, Qt::AlignCenter,
                u"cardTotal"_s);
}

void openDocument(const LedgerAioItemModel &e)
{
    const QString id = e.id.value_or(QString());
    if (e.type == u"purchase")
        PageStack::push(routes::purchaseDetail, {id});
    else
        PageStack::push(routes::saleDetail, {id});
}

} // namespace

QString ledger_cards::documentTitle(const QString &title, const LedgerAioItemModel &entry)
{
    const bool isReturn = entry.refType.value_or(QString()).toLower().contains(u"return"_s);
    return title + u' ' + (isReturn ? u"RETURN "_s : QString()) + u'#' +
           entry.voucherNo.value_or(QString());
}

QString ledger_cards::titleFor(const LedgerAioItemModel &entry)
{
    return entry.type == u"purchase" ? u"PURCHASE"_s : u"SALE"_s;
}

QColor ledger_cards::accentFor(const LedgerAioItemModel &entry)
{
    return entry.type == u"purchase" ? ThemeHelper::roles().primary : ThemeHelper::roles().success;
}

QString ledger_cards::voucherTo(const LedgerAioItemModel &entry)
{
    const std::optional<QString> from = entry.from ? entry.from->name : std::nullopt;
    const std::optional<QString> to = entry.to ? entry.to->name : std::nullopt;
    return from == to ? u"-"_s : to.value_or(QString());
}

QString ledger_cards::signedAmount(const LedgerAioItemModel &entry)
{
    return (entry.isCredit == true ? u"-"_s : u"+"_s) + money(entry.amount.value_or(0));
}

QList<grid::GridColumn> ledger_cards::itemGridColumns()
{
    using grid::ColumnType;
    using grid::GridColumn;
    return {
        GridColumn{.title = u"S/n"_s,
                   .field = u"sn"_s,
                   .width = 10,
                   .minWidth = 10,
                   .alignment = Qt::AlignCenter,
                   .frozen = true},
        GridColumn{.title = u"SKU"_s,
                   .field = u"sku"_s,
                   .width = 20,
                   .minWidth = 20,
                   .alignment = Qt::AlignCenter,
                   .frozen = true},
        GridColumn{.title = u"Item"_s,
                   .field = u"item"_s,
                   .width = 40,
                   .minWidth = 40,
                   .alignment = Qt::AlignCenter},
        GridColumn{.title = u"Qty"_s, .field = u"qty"_s, .width = 15, .minWidth = 15},
        GridColumn{.title = u"Price"_s,
                   .field = u"price"_s,
                   .type = ColumnType::number,
                   .pattern = u"#,###.##"_s,
                   .width = 18,
                   .minWidth = 18},
        GridColumn{.title = u"Tax"_s,
                   .field = u"tax"_s,
                   .type = ColumnType::number,
                   .pattern = u"#,###.##"_s,
                   .width = 18,
                   .minWidth = 18},
        GridColumn{.title = u"Subtotal"_s,
                   .field = u"subTotal"_s,
                   .type = ColumnType::number,
                   .pattern = u"#,###.##"_s,
                   .width = 18,
                   .minWidth = 18},
    };
}

QList<grid::GridRow> ledger_cards::itemGridRows(const QList<ledger_aio_item_model::ItemLine> &lines)
{
    QList<grid::GridRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ledger_aio_item_model::ItemLine &l = lines.at(i);
        const double quantity = l.quantity.value_or(0);
        rows.append(grid::GridRow{
            {u"sn"_s, QString::number(i + 1)},
            {u"sku"_s, l.sku.value_or(QString())},
            {u"item"_s, l.name.value_or(QString())},
            {u"qty"_s, l.quantity ? QString::number(quantity) : QString()},
            {u"price"_s, l.price.value_or(0)},
            {u"tax"_s, l.tax.value_or(0)},
            {u"subTotal"_s, l.price.value_or(0) * quantity},
        });
    }
    return rows;
}

QWidget *ledger_cards::cardFor(const LedgerAioItemModel &entry, bool small)
{
    if (entry.type == u"transaction")
        return small ? static_cast<QWidget *>(new TransactionWidgetMobile(entry))
                     : new TransactionWidget(entry);
    if (entry.type == u"stockJournal" && !small)
        return new StockJournalWidget(entry, ThemeHelper::roles().primary);
    const QString title = titleFor(entry);
    const QColor accent = accentFor(entry);
    return small ? static_cast<QWidget *>(new SaleWidgetMobile(entry, title, accent))
                 : new SaleWidget(entry, title, accent);
}

SaleWidget::SaleWidget(const LedgerAioItemModel &e, const QString &title, const QColor &accent,
                       std::optional<QString> highlightProductId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"saleWidget"_s);
    QList<QList<QWidget *>> rows;
    QList<QColor> tints;
    for (qsizetype i = 0; i < e.itemLines.size(); ++i) {
        const ledger_aio_item_model::ItemLine &l = e.itemLines.at(i);
        const bool marked = highlighted(l, highlightProductId);
        const QColor colour = marked ? accent : QColor();
        const int weight = marked ? 500 : 400;
        const double subtotal = l.price.value_or(0) * l.quantity.value_or(0);
        rows.append(
            {tableCell(QString::number(i + 1), {}, {}, 400),
             tableCell(l.sku.value_or(QString()), {l.subSku.value_or(QString())}, colour, weight),
             tableCell(l.name.value_or(QString()), notesOf(l), colour, weight),
             tableCell(money(l.quantity.value_or(0)), {}, colour, weight),
             tableCell(money(l.price.value_or(0)), {}, colour, weight),
             tableCell(money(l.tax.value_or(0)), {}, colour, weight),
             tableCell(money(subtotal), {}, colour, weight)});
        QColor tint = accent;
        tint.setAlphaF(0.1);
        tints.append(marked ? tint : QColor());
    }
    auto *content = ui::column(
        {dateAndParty(e, 16, u"To: "_s, nameOf(e.to)),
         line(ledger_cards::documentTitle(title, e), 18, 600, accent, Qt::AlignLeft,
              u"cardTitle"_s),
         itemTable({u"S/n"_s, u"SKU"_s, u"Item"_s, u"Qty"_s, u"Price"_s, u"Tax"_s, u"Subtotal"_s},
                   rows, {1, 2, 7, 2, 2, 2, 2}, tints),
         totalLine(e, 16)});
    auto *tap = new TapArea;
    tap->setObjectName(u"documentCard"_s);
    tap->setCursor(Qt::PointingHandCursor);
    ui::setLayout(tap, ui::column({cardBox(content, accent, 5)}, 0));
    connect(tap, &TapArea::tapped, this, [e] { openDocument(e); });
    ui::setLayout(this, ui::column({tap}, 0));
}

SaleWidgetMobile::SaleWidgetMobile(const LedgerAioItemModel &e, const QString &title,
                                   const QColor &accent, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"saleWidgetMobile"_s);
    auto *grid = new DataGrid(ledger_cards::itemGridColumns());
    grid->setObjectName(u"itemGrid"_s);
    grid->setPageSize(0);
    grid->setClientRows(ledger_cards::itemGridRows(e.itemLines));
    grid->setFixedHeight(50 * int(e.itemLines.size()) + 50 + DataGrid::titleHeight);
    auto *content = ui::column({dateAndParty(e, 13, u"To: "_s, nameOf(e.to)),
                                line(ledger_cards::documentTitle(title, e), 15, 600, accent,
                                     Qt::AlignLeft, u"cardTitle"_s),
                                grid, totalLine(e, 15)});
    ui::setLayout(this, ui::column({cardBox(content, accent, 4)}, 0));
}

StockJournalWidget::StockJournalWidget(const LedgerAioItemModel &e, const QColor &accent,
                                       std::optional<QString> highlightProductId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"stockJournalWidget"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    QList<QList<QWidget *>> rows;
    for (qsizetype i = 0; i < e.itemLines.size(); ++i) {
        const ledger_aio_item_model::ItemLine &l = e.itemLines.at(i);
        const bool marked = highlighted(l, highlightProductId);
        const QColor colour = marked ? roles.primary : QColor();
        const int weight = marked ? 500 : 400;
        auto *item = new QVBoxLayout;
        item->setSpacing(2);
        if (const QString kind = l.type.value_or(QString()); !kind.isEmpty()) {
            const bool consumed = kind.toLower().contains(u"consumed"_s);
            const QColor tone =
                consumed ? ThemeHelper::roles().danger : ThemeHelper::roles().success;
            auto *badge = line(kind, 12, 500, tone, Qt::AlignLeft, u"lineBadge"_s);
            badge->setAutoFillBackground(true);
            QPalette palette = badge->palette();
            QColor ground = tone;
            ground.setAlpha(51);
            palette.setColor(QPalette::Window, ground);
            badge->setPalette(palette);
            badge->setContentsMargins(6, 1, 6, 1);
            item->addWidget(badge, 0, Qt::AlignLeft);
        }
        item->addWidget(tableCell(l.name.value_or(QString()), notesOf(l), colour, weight));
        rows.append(
            {tableCell(QString::number(i + 1), {}, {}, 400),
             tableCell(l.sku.value_or(QString()), {l.subSku.value_or(QString())}, colour, weight),
             ui::widget(item), tableCell(money(l.quantity.value_or(0)), {}, {}, 400),
             tableCell(money(l.price.value_or(0)), {}, {}, 400),
             tableCell(money(l.price.value_or(0) * l.quantity.value_or(0)), {}, {}, 400)});
    }
    auto *parties =
        ui::row({ui::stretch(), line(u"From: "_s, 13, 400, roles.muted),
                 line(nameOf(e.from), 13, 600), ui::verticalDivider(),
                 line(u"To: "_s, 13, 400, roles.muted), line(nameOf(e.to), 13, 600), ui::stretch()},
                ui::space::tight);
    auto *content =
        ui::column({ui::row({line(u"Date: "_s, 16), line(dateOf(e), 16), ui::stretch()}),
                    line(ledger_cards::documentTitle(u"STOCK JOURNAL"_s, e), 18, 600, accent,
                         Qt::AlignLeft, u"cardTitle"_s),
                    parties,
                    itemTable({u"S/n"_s, u"SKU"_s, u"Item"_s, u"Qty"_s, u"Price"_s, u"Subtotal"_s},
                              rows, {1, 2, 7, 2, 2, 2}),
                    totalLine(e, 16)});
    ui::setLayout(this, ui::column({cardBox(content, accent, 5)}, 0));
}

namespace {

QColor amountColour(const LedgerAioItemModel &e)
{
    return e.isCredit == true ? ThemeHelper::roles().warning : ThemeHelper::roles().success;
}

QString kindOf(const LedgerAioItemModel &e)
{
    return e.refType.value_or(QString()).toUpper();
}

} // namespace

TransactionWidget::TransactionWidget(const LedgerAioItemModel &e, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"transactionWidget"_s);
    const QColor orange = ThemeHelper::roles().warning;
    auto *amount = tableCell(ledger_cards::signedAmount(e), {}, amountColour(e), 600);
    amount->setObjectName(u"voucherAmount"_s);
    auto *content = ui::column(
        {ui::row({line(u"Date: "_s, 16), line(dateOf(e), 16), ui::stretch(),
                  line(u"Balance: "_s, 16), line(money(e.balance.value_or(0)), 16, 500)}),
         line(u"VOUCHER #"_s + e.voucherNo.value_or(QString()), 18, 600, orange, Qt::AlignLeft,
              u"cardTitle"_s),
         line(e.description.value_or(QString()), 16, 600),
         itemTable({u"From"_s, u"To"_s, u"Amount"_s, u"Type"_s},
                   {{tableCell(nameOf(e.from), {}, {}, 400),
                     tableCell(ledger_cards::voucherTo(e), {}, {}, 400), amount,
                     tableCell(kindOf(e), {}, {}, 400)}},
                   {1, 2, 2, 2})});
    ui::setLayout(this, ui::column({cardBox(content, orange, 8)}, 0));
}

TransactionWidgetMobile::TransactionWidgetMobile(const LedgerAioItemModel &e, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"transactionWidgetMobile"_s);
    const QColor orange = ThemeHelper::roles().warning;
    const auto pair = [](const QString &caption, QWidget *value) {
        return ui::row({line(caption), ui::stretch(), value});
    };
    auto *amount = line(ledger_cards::signedAmount(e), 13, 600, amountColour(e), Qt::AlignRight,
                        u"voucherAmount"_s);
    auto *content = ui::column(
        {ui::row({line(u"Date: "_s), line(dateOf(e)), ui::stretch(), line(u"Balance: "_s),
                  line(money(e.balance.value_or(0)), 13, 500)}),
         line(u"VOUCHER #"_s + e.voucherNo.value_or(QString()), 15, 600, orange, Qt::AlignLeft,
              u"cardTitle"_s),
         line(e.description.value_or(QString()), 13, 600), pair(u"From:"_s, line(nameOf(e.from))),
         pair(u"To:"_s, line(ledger_cards::voucherTo(e))), pair(u"Amount:"_s, amount),
         pair(u"Type:"_s, line(kindOf(e)))},
        ui::space::tight);
    ui::setLayout(this, ui::column({cardBox(content, orange, 5)}, 0));
}
