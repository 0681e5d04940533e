#include "app/modules/ledger/widgets/pdf_print_ledger.h"

#include "app/core/app_assets.h"
#include "app/helpers/ledger_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/direct_sheet.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/utils/pdf/print_inks.h"

#include <QFile>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <cmath>

using namespace Qt::StringLiterals;
using ledger_print::Format;
using ledger_print::Statement;

namespace ledger_print {

QString money(std::optional<double> value)
{
    if (!value)
        return {};
    return std::isnan(*value) ? u"NaN"_s : formatting::twoDecimals(*value);
}

QString day(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? date->dateTime().toString(u"dd-MM-yyyy"_s) : QString();
}

QString locationLine(const LocationModel &location)
{
    const location_model::Address a = location.address.value_or(location_model::Address{});
    return QStringList{a.buildingNo.value_or(QString()), a.address1.value_or(QString()),
                       a.address2.value_or(QString()), a.landmark.value_or(QString())}
        .join(u' ');
}

QString accountLine(const AccountModel &account)
{
    const account_model::Address a = account.address.value_or(account_model::Address{});
    const QString phone = account.phone ? QString::number(*account.phone) : QString();
    return phone + u' ' + a.state.value_or(QString()) + u" - "_s + a.stateCode.value_or(QString()) +
           u' ' + a.country.value_or(QString());
}

} // namespace ledger_print

namespace pdf {
namespace {

using ledger_print::accountLine;
using ledger_print::day;
using ledger_print::locationLine;
using ledger_print::money;

// The faces of the statement: Questrial where it names one, the default face elsewhere.
struct Faces
{
    QString family;
    TextStyle q(double size, bool bold = false) const { return {family, size, bold}; }
    static TextStyle plain(double size) { return {{}, size}; }
};

// A text in the page's column is only as wide as itself, so its own alignment moves nothing:
// a heading is centred, and a page number set at the right, in a share as wide as the page
// (where a long address still wraps).
ElementPtr aligned(ElementPtr line)
{
    return row({expanded(std::move(line))});
}

ElementPtr centred(QString content, TextStyle style)
{
    return aligned(text(std::move(content), std::move(style), TextAlign::center));
}

ElementPtr rightAligned(QString content, TextStyle style)
{
    return aligned(text(std::move(content), std::move(style), TextAlign::right));
}

ElementPtr ruleLine()
{
    return centred(QString(112, u'-') + u' ', Faces::plain(12));
}

ElementPtr gap(double height)
{
    return sizedBox(std::nullopt, height);
}

ElementPtr centredRow(std::vector<ElementPtr> children)
{
    auto r = row(std::move(children), MainAxisAlignment::center);
    return r;
}

QString contact(const LocationModel &location)
{
    return location.contactNo ? QString::number(*location.contactNo) : QString();
}

TableCell cell(QString content, TextStyle style, TextAlign align, QMarginsF padding)
{
    return TableCell(text(std::move(content), std::move(style), align), padding);
}

std::optional<bool> sideOf(const Statement &s, const TransactionModel &entry)
{
    return LedgerHelpers::getTransactionTypeWithTransaction(entry,
                                                            s.account.id.value_or(QString()));
}

double sumOf(const QList<TransactionModel> &entries, const Statement &s, bool credit)
{
    double sum = 0;
    for (const TransactionModel &entry : entries)
        if (sideOf(s, entry) == credit)
            sum += entry.amount.value_or(0);
    return sum;
}

ElementPtr summaryTable(const Faces &f, const Statement &s, std::vector<double> shares,
                        bool boldValues, bool boldBalanceOnly)
{
    auto table = std::make_shared<Table>();
    table->lines = BorderSide{0.5, pdf::ink::black};
    for (double share : shares)
        table->columnWidths.push_back(ColumnWidth::relative(share));
    const QMarginsF pad(3, 3, 3, 3);
    TableRow captions;
    for (const QString &caption : {u"Total Credit Value"_s, u"Total Debit Value"_s, u"Balance"_s})
        captions.cells.push_back(cell(caption, f.q(9), TextAlign::center, pad));
    table->rows.push_back(std::move(captions));
    TableRow values;
    values.cells.push_back(
        cell(money(sumOf(s.entries, s, true)), f.q(9, boldValues), TextAlign::center, pad));
    values.cells.push_back(
        cell(money(sumOf(s.entries, s, false)), f.q(9, boldValues), TextAlign::center, pad));
    values.cells.push_back(cell(money(s.account.balance), f.q(9, boldValues || boldBalanceOnly),
                                TextAlign::center, pad));
    table->rows.push_back(std::move(values));
    return table;
}

ElementPtr f1Table(const Faces &f, const Statement &s, int page)
{
    auto table = std::make_shared<Table>();
    table->lines = BorderSide{0.5, pdf::ink::black};
    for (double share : {2, 1, 4, 2, 2, 2})
        table->columnWidths.push_back(ColumnWidth::relative(share));
    // Three points beside the text and one and a half above and below: 37 rows and the heading
    // fill one sheet.
    const QMarginsF pad(3, 1.5, 3, 1.5);
    const QMarginsF amountPad(5, 1.5, 5, 1.5);
    TableRow head;
    head.cells = {cell(u"Date"_s, f.q(10), TextAlign::center, pad),
                  cell(u"Id"_s, f.q(10), TextAlign::center, pad),
                  cell(u"Description"_s, f.q(10), TextAlign::center, pad),
                  cell(u"Credit"_s, f.q(10), TextAlign::right, amountPad),
                  cell(u"Debit"_s, f.q(10), TextAlign::right, amountPad),
                  cell(u"Balance"_s, f.q(10), TextAlign::right, amountPad)};
    table->rows.push_back(std::move(head));
    table->headerRows = 1;
    for (const TransactionModel &e :
         PdfPrintLedger::pageEntries(s.entries, page, ledger_print::f1PageSize)) {
        const std::optional<bool> side = sideOf(s, e);
        TableRow r;
        r.cells = {cell(day(e.date), f.q(9), TextAlign::left, pad),
                   cell(e.transactionNo.value_or(QString()), f.q(9), TextAlign::left, pad),
                   cell(e.description.value_or(QString()), f.q(9), TextAlign::left, pad),
                   cell(side == true ? money(e.amount.value_or(0)) : QString(), f.q(9),
                        TextAlign::right, pad),
                   cell(side == false ? money(e.amount.value_or(0)) : QString(), f.q(9),
                        TextAlign::right, pad),
                   cell(money(e.balance), f.q(9), TextAlign::right, pad)};
        table->rows.push_back(std::move(r));
    }
    const QMarginsF totalPad(8, 4, 8, 4);
    TableRow total;
    total.alignment = CellAlignment::top;
    total.cells = {cell({}, f.q(10), TextAlign::right, totalPad),
                   cell({}, f.q(10), TextAlign::right, totalPad),
                   cell(u"Total"_s, f.q(10), TextAlign::right, totalPad),
                   cell(PdfPrintLedger::getTotalCredit(s, page, ledger_print::f1PageSize), f.q(10),
                        TextAlign::right, totalPad),
                   cell(PdfPrintLedger::getTotalDebit(s, page, ledger_print::f1PageSize), f.q(10),
                        TextAlign::right, totalPad),
                   cell({}, f.q(10), TextAlign::right, totalPad)};
    table->rows.push_back(std::move(total));
    return table;
}

ElementPtr f2Table(const Faces &f, const Statement &s, int page)
{
    auto table = std::make_shared<Table>();
    for (double share : {2, 6, 2, 2, 2, 2})
        table->columnWidths.push_back(ColumnWidth::relative(share));
    const QMarginsF pad(3, 1.5, 3, 1.5);
    TableRow head;
    head.decoration.top = BorderSide{0.5, pdf::ink::black};
    head.decoration.bottom = BorderSide{0.5, pdf::ink::black};
    head.cells = {cell(u"Date"_s, f.q(10), TextAlign::left, pad),
                  cell(u"Particulars"_s, f.q(10), TextAlign::left, pad),
                  cell(u"Vocuher Type"_s, f.q(10), TextAlign::center, pad),
                  cell(u"Voucher No"_s, f.q(10), TextAlign::right, pad),
                  cell(u"Credit"_s, f.q(10), TextAlign::right, pad),
                  cell(u"Debit"_s, f.q(10), TextAlign::right, pad)};
    table->rows.push_back(std::move(head));
    table->headerRows = 1;
    for (const TransactionModel &e :
         PdfPrintLedger::pageEntries(s.entries, page, ledger_print::f2PageSize)) {
        const std::optional<bool> side = sideOf(s, e);
        TableRow r;
        r.cells = {cell(day(e.date), f.q(9), TextAlign::left, pad),
                   cell(e.description.value_or(QString()), f.q(9), TextAlign::left, pad),
                   cell(e.type.value_or(QString()), f.q(9), TextAlign::center, pad),
                   cell(e.transactionNo.value_or(QString()), f.q(9), TextAlign::right, pad),
                   cell(side == true ? money(e.amount.value_or(0)) : QString(), f.q(9),
                        TextAlign::right, pad),
                   cell(side == false ? money(e.amount.value_or(0)) : QString(), f.q(9),
                        TextAlign::right, pad)};
        table->rows.push_back(std::move(r));
    }
    TableRow spacer;
    spacer.cells = {TableCell(gap(5))};
    table->rows.push_back(std::move(spacer));
    const QMarginsF totalPad(0, 5, 3, 0);
    TableRow total;
    total.decoration.top = BorderSide{0.5, pdf::ink::black};
    total.cells = {cell({}, f.q(10, true), TextAlign::right, totalPad),
                   cell(u"Total"_s, f.q(10, true), TextAlign::right, totalPad),
                   cell({}, f.q(10, true), TextAlign::right, totalPad),
                   cell({}, f.q(10, true), TextAlign::right, totalPad),
                   cell(PdfPrintLedger::getTotalCredit(s, page, ledger_print::f2PageSize),
                        f.q(10, true), TextAlign::right, totalPad),
                   cell(PdfPrintLedger::getTotalDebit(s, page, ledger_print::f2PageSize),
                        f.q(10, true), TextAlign::right, totalPad)};
    table->rows.push_back(std::move(total));
    return table;
}

std::vector<ElementPtr> f1Page(const Faces &f, const Statement &s, int page, int last)
{
    auto accountName = text(s.account.name.value_or(QString()), f.q(12), TextAlign::center);
    accountName->style.underline = true;
    std::vector<ElementPtr> items{
        centred(s.business.name.value_or(QString()), f.q(14, true)),
        centred(locationLine(s.location), f.q(10)),
        centredRow({text(u"PH: +"_s, f.q(10)), text(contact(s.location), f.q(10))}),
        ruleLine(),
        aligned(accountName),
        centredRow({text(u"Phone:  "_s, Faces::plain(10)),
                    text(accountLine(s.account), Faces::plain(10))}),
    };
    if (const QString id = s.account.customId.value_or(QString()); !id.isEmpty())
        items.push_back(
            centredRow({text(u"ID:  "_s, Faces::plain(10)), text(id, Faces::plain(10))}));
    items.push_back(ruleLine());
    items.push_back(row({text(u"Date:  "_s, f.q(10)), sizedBox(10, std::nullopt),
                         expanded(text(PdfPrintLedger::periodText(s.from, s.to), f.q(10))),
                         text(u"Page "_s + QString::number(page + 1), f.q(10))}));
    items.push_back(gap(10));
    items.push_back(f1Table(f, s, page));
    if (page == last) {
        items.push_back(gap(10));
        items.push_back(summaryTable(f, s, {3, 3, 6}, true, false));
    } else {
        items.push_back(rightAligned(u"continued..."_s, f.q(10)));
    }
    return items;
}

std::vector<ElementPtr> f2Page(const Faces &f, const Statement &s, int page, int last)
{
    std::vector<ElementPtr> items{
        centred(s.business.name.value_or(QString()), f.q(16, true)),
        centred(locationLine(s.location), f.q(10)),
        centredRow({text(u"PH: +"_s, f.q(10)), text(contact(s.location), f.q(10))}),
    };
    if (const QString tax = s.location.taxNo.value_or(QString()); !tax.isEmpty())
        items.push_back(
            centredRow({text(u"GST/UIN:"_s, Faces::plain(10)), text(tax, Faces::plain(10))}));
    auto rule = std::make_shared<Box>();
    rule->width = infinity;
    rule->height = 16;
    auto line = std::make_shared<Box>();
    line->width = infinity;
    line->height = 0.5;
    line->decoration.fill = pdf::ink::black;
    rule->child = line;
    rule->alignment = Alignment::center();
    items.push_back(rule);
    items.push_back(gap(5));
    items.push_back(centred(s.account.name.value_or(QString()), f.q(10, true)));
    items.push_back(gap(2));
    items.push_back(centred(u"Ledger Account"_s, f.q(8)));
    items.push_back(gap(2));
    items.push_back(centredRow(
        {text(u"Phone:  "_s, Faces::plain(10)), text(accountLine(s.account), Faces::plain(10))}));
    if (const QString id = s.account.customId.value_or(QString()); !id.isEmpty())
        items.push_back(
            centredRow({text(u"ID:  "_s, Faces::plain(10)), text(id, Faces::plain(10))}));
    items.push_back(gap(5));
    items.push_back(centred(PdfPrintLedger::periodText(s.from, s.to), f.q(10)));
    items.push_back(rightAligned(u"Page: "_s + QString::number(page + 1), f.q(10)));
    items.push_back(gap(5));
    items.push_back(f2Table(f, s, page));
    if (page == last) {
        items.push_back(gap(10));
        items.push_back(summaryTable(f, s, {1, 1, 1}, false, true));
    }
    items.push_back(gap(10));
    if (page != last)
        items.push_back(rightAligned(u"continued..."_s, f.q(10)));
    return items;
}

// The same pages drawn straight into the file (see direct_sheet.h): what f1Page and f2Page
// build, element for element.
namespace drawn {

using direct::Cell;
using direct::Grid;
using direct::Row;
using direct::RowItem;
using direct::Run;
using direct::Sheet;

struct Styles
{
    QString family;
    Run q(QString text, double size, bool bold = false) const
    {
        return {std::move(text), direct::Style::of({family, size, bold})};
    }
    static Run plain(QString text, double size)
    {
        return {std::move(text), direct::Style::of({{}, size})};
    }
};

RowItem item(Run run)
{
    return {std::move(run), std::nullopt, false};
}

// As the layout layer places them (see aligned()): a line the page's width cannot hold goes
// to the layer, which wraps it.
void centredLine(Sheet &sheet, Run run)
{
    sheet.row({{std::move(run), std::nullopt, true, TextAlign::center}}, MainAxisAlignment::start);
}

void rightLine(Sheet &sheet, Run run)
{
    sheet.row({{std::move(run), std::nullopt, true, TextAlign::right}}, MainAxisAlignment::start);
}

void ruleLine(Sheet &sheet)
{
    centredLine(sheet, Styles::plain(QString(112, u'-') + u' ', 12));
}

void centredRow(Sheet &sheet, Run a, Run b)
{
    sheet.row({item(std::move(a)), item(std::move(b))}, MainAxisAlignment::center);
}

Grid summaryGrid(const Styles &f, const Statement &s, std::vector<double> shares, bool boldValues,
                 bool boldBalanceOnly)
{
    Grid grid{std::move(shares), BorderSide{0.5, pdf::ink::black}, {}};
    const QMarginsF pad(3, 3, 3, 3);
    Row captions;
    for (const QString &caption : {u"Total Credit Value"_s, u"Total Debit Value"_s, u"Balance"_s})
        captions.cells.push_back({f.q(caption, 9), TextAlign::center, pad});
    grid.rows.push_back(std::move(captions));
    Row values;
    values.cells = {
        {f.q(money(sumOf(s.entries, s, true)), 9, boldValues), TextAlign::center, pad},
        {f.q(money(sumOf(s.entries, s, false)), 9, boldValues), TextAlign::center, pad},
        {f.q(money(s.account.balance), 9, boldValues || boldBalanceOnly), TextAlign::center, pad}};
    grid.rows.push_back(std::move(values));
    return grid;
}

Grid f1Grid(const Styles &f, const Statement &s, int page)
{
    Grid grid{{2, 1, 4, 2, 2, 2}, BorderSide{0.5, pdf::ink::black}, {}};
    const QMarginsF pad(3, 1.5, 3, 1.5);
    const QMarginsF amountPad(5, 1.5, 5, 1.5);
    Row head;
    head.cells = {{f.q(u"Date"_s, 10), TextAlign::center, pad},
                  {f.q(u"Id"_s, 10), TextAlign::center, pad},
                  {f.q(u"Description"_s, 10), TextAlign::center, pad},
                  {f.q(u"Credit"_s, 10), TextAlign::right, amountPad},
                  {f.q(u"Debit"_s, 10), TextAlign::right, amountPad},
                  {f.q(u"Balance"_s, 10), TextAlign::right, amountPad}};
    grid.rows.push_back(std::move(head));
    for (const TransactionModel &e :
         PdfPrintLedger::pageEntries(s.entries, page, ledger_print::f1PageSize)) {
        const std::optional<bool> side = sideOf(s, e);
        Row r;
        r.cells = {
            {f.q(day(e.date), 9), TextAlign::left, pad},
            {f.q(e.transactionNo.value_or(QString()), 9), TextAlign::left, pad},
            {f.q(e.description.value_or(QString()), 9), TextAlign::left, pad},
            {f.q(side == true ? money(e.amount.value_or(0)) : QString(), 9), TextAlign::right, pad},
            {f.q(side == false ? money(e.amount.value_or(0)) : QString(), 9), TextAlign::right,
             pad},
            {f.q(money(e.balance), 9), TextAlign::right, pad}};
        grid.rows.push_back(std::move(r));
    }
    const QMarginsF totalPad(8, 4, 8, 4);
    Row total;
    total.alignment = CellAlignment::top;
    total.cells = {{f.q({}, 10), TextAlign::right, totalPad},
                   {f.q({}, 10), TextAlign::right, totalPad},
                   {f.q(u"Total"_s, 10), TextAlign::right, totalPad},
                   {f.q(PdfPrintLedger::getTotalCredit(s, page, ledger_print::f1PageSize), 10),
                    TextAlign::right, totalPad},
                   {f.q(PdfPrintLedger::getTotalDebit(s, page, ledger_print::f1PageSize), 10),
                    TextAlign::right, totalPad},
                   {f.q({}, 10), TextAlign::right, totalPad}};
    grid.rows.push_back(std::move(total));
    return grid;
}

Grid f2Grid(const Styles &f, const Statement &s, int page)
{
    Grid grid{{2, 6, 2, 2, 2, 2}, std::nullopt, {}};
    const QMarginsF pad(3, 1.5, 3, 1.5);
    Row head;
    head.top = BorderSide{0.5, pdf::ink::black};
    head.bottom = BorderSide{0.5, pdf::ink::black};
    head.cells = {{f.q(u"Date"_s, 10), TextAlign::left, pad},
                  {f.q(u"Particulars"_s, 10), TextAlign::left, pad},
                  {f.q(u"Vocuher Type"_s, 10), TextAlign::center, pad},
                  {f.q(u"Voucher No"_s, 10), TextAlign::right, pad},
                  {f.q(u"Credit"_s, 10), TextAlign::right, pad},
                  {f.q(u"Debit"_s, 10), TextAlign::right, pad}};
    grid.rows.push_back(std::move(head));
    for (const TransactionModel &e :
         PdfPrintLedger::pageEntries(s.entries, page, ledger_print::f2PageSize)) {
        const std::optional<bool> side = sideOf(s, e);
        Row r;
        r.cells = {
            {f.q(day(e.date), 9), TextAlign::left, pad},
            {f.q(e.description.value_or(QString()), 9), TextAlign::left, pad},
            {f.q(e.type.value_or(QString()), 9), TextAlign::center, pad},
            {f.q(e.transactionNo.value_or(QString()), 9), TextAlign::right, pad},
            {f.q(side == true ? money(e.amount.value_or(0)) : QString(), 9), TextAlign::right, pad},
            {f.q(side == false ? money(e.amount.value_or(0)) : QString(), 9), TextAlign::right,
             pad}};
        grid.rows.push_back(std::move(r));
    }
    Row spacer;
    spacer.spacer = 5;
    grid.rows.push_back(std::move(spacer));
    const QMarginsF totalPad(0, 5, 3, 0);
    Row total;
    total.top = BorderSide{0.5, pdf::ink::black};
    total.cells = {
        {f.q({}, 10, true), TextAlign::right, totalPad},
        {f.q(u"Total"_s, 10, true), TextAlign::right, totalPad},
        {f.q({}, 10, true), TextAlign::right, totalPad},
        {f.q({}, 10, true), TextAlign::right, totalPad},
        {f.q(PdfPrintLedger::getTotalCredit(s, page, ledger_print::f2PageSize), 10, true),
         TextAlign::right, totalPad},
        {f.q(PdfPrintLedger::getTotalDebit(s, page, ledger_print::f2PageSize), 10, true),
         TextAlign::right, totalPad}};
    grid.rows.push_back(std::move(total));
    return grid;
}

void f1Page(Sheet &sheet, const Styles &f, const Statement &s, int page, int last)
{
    centredLine(sheet, f.q(s.business.name.value_or(QString()), 14, true));
    centredLine(sheet, f.q(locationLine(s.location), 10));
    centredRow(sheet, f.q(u"PH: +"_s, 10), f.q(contact(s.location), 10));
    ruleLine(sheet);
    Run name = f.q(s.account.name.value_or(QString()), 12);
    name.style.underline = true;
    centredLine(sheet, name);
    centredRow(sheet, Styles::plain(u"Phone:  "_s, 10), Styles::plain(accountLine(s.account), 10));
    if (const QString id = s.account.customId.value_or(QString()); !id.isEmpty())
        centredRow(sheet, Styles::plain(u"ID:  "_s, 10), Styles::plain(id, 10));
    ruleLine(sheet);
    sheet.row({item(f.q(u"Date:  "_s, 10)),
               {Run{}, 10.0, false},
               {f.q(PdfPrintLedger::periodText(s.from, s.to), 10), std::nullopt, true},
               item(f.q(u"Page "_s + QString::number(page + 1), 10))},
              MainAxisAlignment::start);
    sheet.gap(10);
    sheet.table(f1Grid(f, s, page));
    if (page == last) {
        sheet.gap(10);
        sheet.table(summaryGrid(f, s, {3, 3, 6}, true, false));
    } else {
        rightLine(sheet, f.q(u"continued..."_s, 10));
    }
}

void f2Page(Sheet &sheet, const Styles &f, const Statement &s, int page, int last)
{
    centredLine(sheet, f.q(s.business.name.value_or(QString()), 16, true));
    centredLine(sheet, f.q(locationLine(s.location), 10));
    centredRow(sheet, f.q(u"PH: +"_s, 10), f.q(contact(s.location), 10));
    if (const QString tax = s.location.taxNo.value_or(QString()); !tax.isEmpty())
        centredRow(sheet, Styles::plain(u"GST/UIN:"_s, 10), Styles::plain(tax, 10));
    sheet.bar(16, 0.5, pdf::ink::black);
    sheet.gap(5);
    centredLine(sheet, f.q(s.account.name.value_or(QString()), 10, true));
    sheet.gap(2);
    centredLine(sheet, f.q(u"Ledger Account"_s, 8));
    sheet.gap(2);
    centredRow(sheet, Styles::plain(u"Phone:  "_s, 10), Styles::plain(accountLine(s.account), 10));
    if (const QString id = s.account.customId.value_or(QString()); !id.isEmpty())
        centredRow(sheet, Styles::plain(u"ID:  "_s, 10), Styles::plain(id, 10));
    sheet.gap(5);
    centredLine(sheet, f.q(PdfPrintLedger::periodText(s.from, s.to), 10));
    rightLine(sheet, f.q(u"Page: "_s + QString::number(page + 1), 10));
    sheet.gap(5);
    sheet.table(f2Grid(f, s, page));
    if (page == last) {
        sheet.gap(10);
        sheet.table(summaryGrid(f, s, {1, 1, 1}, false, true));
    }
    sheet.gap(10);
    if (page != last)
        rightLine(sheet, f.q(u"continued..."_s, 10));
}

} // namespace drawn

} // namespace
} // namespace pdf

QString PdfPrintLedger::questrialFamily()
{
    using namespace pdf;
    static QMutex lock;
    static QString family;
    const QMutexLocker locked(&lock);
    if (family.isEmpty()) {
        initAppAssets();
        QFile font(u":/assets/fonts/Questrial-Regular.ttf"_s);
        if (font.open(QIODevice::ReadOnly))
            family = Fonts::add(font.readAll());
    }
    return family;
}

QList<TransactionModel> PdfPrintLedger::pageEntries(const QList<TransactionModel> &entries,
                                                    int page, int size)
{
    using namespace pdf;
    QList<TransactionModel> shown;
    const qsizetype n = entries.size();
    for (qsizetype i = qsizetype(page) * size; i < qsizetype(page + 1) * size && i < n; ++i)
        shown.append(entries.at(n - 1 - i));
    return shown;
}

QString PdfPrintLedger::getTotalCredit(const Statement &statement, int page, int size)
{
    using namespace pdf;
    return money(sumOf(pageEntries(statement.entries, page, size), statement, true));
}

QString PdfPrintLedger::getTotalDebit(const Statement &statement, int page, int size)
{
    using namespace pdf;
    return money(sumOf(pageEntries(statement.entries, page, size), statement, false));
}

QString PdfPrintLedger::periodText(const QString &from, const QString &to)
{
    using namespace pdf;
    if (from.isEmpty() || to.isEmpty())
        return {};
    const auto again = [](const QString &typed) {
        const QDate read = QDate::fromString(typed, u"dd-MM-yyyy"_s);
        // A text in another form is printed as it was typed rather than dropped.
        return read.isValid() ? read.toString(u"dd-MM-yyyy"_s) : typed;
    };
    return again(from) + u" -  "_s + again(to);
}

pdf::Document PdfPrintLedger::document(const Statement &statement, const QString &family)
{
    using namespace pdf;
    const Faces f{family};
    const int size =
        statement.format == Format::f1 ? ledger_print::f1PageSize : ledger_print::f2PageSize;
    // An empty ledger still prints its heading and totals on one sheet: a statement with no
    // sheet at all could be neither shown nor printed.
    const int pages = std::max<int>(1, int((statement.entries.size() + size - 1) / size));
    Document document;
    document.title = statement.account.name.value_or(QString());
    document.compressStreams = false;
    const PageFormat a4 = PageFormat::a4().withMargins(QMarginsF(25, 25, 25, 25));
    for (int page = 0; page < pages; ++page) {
        MultiPage sheet;
        sheet.format = a4;
        sheet.body = statement.format == Format::f1 ? f1Page(f, statement, page, pages - 1)
                                                    : f2Page(f, statement, page, pages - 1);
        document.addMultiPage(std::move(sheet));
    }
    return document;
}

std::optional<QByteArray> PdfPrintLedger::drawDirectly(const Statement &statement,
                                                       const QString &family)
{
    using namespace pdf;
    const drawn::Styles f{family};
    const int size =
        statement.format == Format::f1 ? ledger_print::f1PageSize : ledger_print::f2PageSize;
    const int pages = std::max<int>(1, int((statement.entries.size() + size - 1) / size));
    const PageFormat a4 = PageFormat::a4();
    direct::Writer writer(statement.account.name.value_or(QString()));
    for (int page = 0; page < pages; ++page) {
        direct::Sheet sheet(writer, {a4.width, a4.height}, QMarginsF(25, 25, 25, 25));
        if (statement.format == Format::f1)
            drawn::f1Page(sheet, f, statement, page, pages - 1);
        else
            drawn::f2Page(sheet, f, statement, page, pages - 1);
        if (!sheet.drawable())
            return std::nullopt;
    }
    return writer.finish();
}

QByteArray PdfPrintLedger::write(const Statement &statement, const QString &family)
{
    if (std::optional<QByteArray> bytes = drawDirectly(statement, family))
        return std::move(*bytes);
    return document(statement, family).write();
}

QCoro::Task<QByteArray> PdfPrintLedger::generate(Statement statement)
{
    using namespace pdf;
    QFuture<QByteArray> writing = QtConcurrent::run([statement = std::move(statement)] {
        const QString family = questrialFamily();
        if (family.isEmpty())
            return QByteArray();
        return write(statement, family);
    });
    co_return co_await writing;
}
