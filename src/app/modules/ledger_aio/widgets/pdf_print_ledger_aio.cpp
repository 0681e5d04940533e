#include "app/modules/ledger_aio/widgets/pdf_print_ledger_aio.h"

#include "app/modules/ledger/widgets/pdf_print_ledger.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/utils/pdf/print_inks.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;
using ledger_aio_print::Shown;

namespace pdf {
namespace {

const QColor &saleGreen = pdf::ink::saleGreen;
const QColor &purchaseBlue = pdf::ink::purchaseBlue;
const QColor &voucherOrange = pdf::ink::voucherOrange;
const QColor &journalPurple = pdf::ink::journalPurple;

using ledger_print::accountLine;
using ledger_print::day;
using ledger_print::locationLine;
using ledger_print::money;

QString partyName(const std::optional<ledger_aio_item_model::From> &party)
{
    return party ? party->name.value_or(QString()) : QString();
}

struct Faces
{
    QString family;
    TextStyle q(double size) const { return {family, size}; }
    static TextStyle plain(double size, bool bold = false, QColor colour = pdf::ink::black)
    {
        TextStyle style{{}, size, bold};
        style.color = colour;
        return style;
    }
};

ElementPtr centred(QString content, TextStyle style)
{
    return text(std::move(content), std::move(style), TextAlign::center);
}

ElementPtr gap(double height)
{
    return sizedBox(std::nullopt, height);
}

TableCell cell(QString content, TextStyle style, TextAlign align = TextAlign::left)
{
    return TableCell(text(std::move(content), std::move(style), align), QMarginsF(3, 3, 3, 3));
}

bool isReturn(const LedgerAioItemModel &e)
{
    return e.refType.value_or(QString()).toLower().contains(u"return"_s);
}

QColor colourOf(const LedgerAioItemModel &e)
{
    const QString type = e.type.value_or(QString());
    if (type == u"purchase")
        return purchaseBlue;
    if (type == u"stockJournal")
        return journalPurple;
    return saleGreen;
}

// The frame of a block, or of one piece of a document's block: the pieces of one document
// stack into one frame, open between them.
ElementPtr framed(ElementPtr content, QColor colour, bool first, bool last)
{
    auto box = std::make_shared<Box>();
    box->child = std::move(content);
    box->width = infinity;
    box->decoration.fill = pdf::ink::white;
    box->decoration.left = BorderSide{3, colour};
    box->decoration.right = BorderSide{0.3, colour};
    if (first)
        box->decoration.top = BorderSide{0.3, colour};
    box->padding = QMarginsF(12, first ? 10 : 0, 12, last ? 10 : 0);
    box->margin = QMarginsF(4, first ? 4 : 0, 4, last ? 4 : 0);
    return box;
}

ElementPtr dateRow(const LedgerAioItemModel &e, const QString &caption, const QString &value)
{
    return row({text(u"Date: "_s, Faces::plain(8)), text(day(e.date), Faces::plain(9)),
                expanded(sizedBox(std::nullopt, 1)), text(caption, Faces::plain(8)),
                text(value, Faces::plain(9))});
}

std::vector<ElementPtr> documentBlock(const Faces &f, const LedgerAioItemModel &e)
{
    const QColor colour = colourOf(e);
    const QString label = PdfPrintLedgerAio::labelOf(e);
    const QString title = label + u' ' +
                          (isReturn(e) && !label.endsWith(u"RETURN"_s) ? u"RETURN "_s : QString()) +
                          u'#' + e.voucherNo.value_or(QString());
    const QList<ledger_aio_item_model::ItemLine> &lines = e.itemLines;
    // A document without item lines still prints its heading and total.
    const int pieces = std::max<int>(1, int((lines.size() + ledger_aio_print::linesPerPiece - 1) /
                                            ledger_aio_print::linesPerPiece));
    std::vector<ElementPtr> blocks;
    for (int piece = 0; piece < pieces; ++piece) {
        const bool first = piece == 0;
        const bool last = piece == pieces - 1;
        std::vector<ElementPtr> items;
        if (first) {
            items.push_back(dateRow(e, u"To: "_s, partyName(e.to)));
            items.push_back(centred(title, Faces::plain(10, true, saleGreen)));
            items.push_back(gap(10));
        }
        const qsizetype from = qsizetype(piece) * ledger_aio_print::linesPerPiece;
        const qsizetype to =
            std::min<qsizetype>(lines.size(), from + ledger_aio_print::linesPerPiece);
        if (from < to) {
            auto table = std::make_shared<Table>();
            table->lines = BorderSide{0.5, pdf::ink::black};
            for (double share : {1, 2, 7, 2, 2, 2, 2})
                table->columnWidths.push_back(ColumnWidth::relative(share));
            if (first) {
                TableRow head;
                for (const QString &t :
                     {u"S/n"_s, u"SKU"_s, u"Item"_s, u"Qty"_s, u"Price"_s, u"Tax"_s, u"Subtotal"_s})
                    head.cells.push_back(cell(t, f.q(8), TextAlign::center));
                table->rows.push_back(std::move(head));
            }
            for (qsizetype i = from; i < to; ++i) {
                const ledger_aio_item_model::ItemLine &l = lines.at(i);
                TableRow r;
                r.cells = {cell(QString::number(i + 1), f.q(8)),
                           cell(l.sku.value_or(QString()), f.q(8)),
                           cell(l.name.value_or(QString()), f.q(8)),
                           cell(money(l.quantity.value_or(0)), f.q(8)),
                           cell(money(l.price.value_or(0)), f.q(8)),
                           cell(money(l.tax.value_or(0)), f.q(8)),
                           cell(money(l.price.value_or(0) * l.quantity.value_or(0)), f.q(8))};
                table->rows.push_back(std::move(r));
            }
            items.push_back(table);
        }
        if (last) {
            items.push_back(gap(15));
            items.push_back(row({text(u"Total: "_s, f.q(9)), text(money(e.amount), f.q(9))},
                                MainAxisAlignment::center));
        }
        blocks.push_back(framed(column(std::move(items)), colour, first, last));
    }
    return blocks;
}

ElementPtr voucherBlock(const Faces &f, const LedgerAioItemModel &e)
{
    auto table = std::make_shared<Table>();
    table->lines = BorderSide{0.5, pdf::ink::black};
    TableRow head;
    for (const QString &t : {u"From"_s, u"To"_s, u"Description"_s, u"Credit"_s, u"Debit"_s})
        head.cells.push_back(cell(t, f.q(8), TextAlign::center));
    table->rows.push_back(std::move(head));
    const QString amount = money(e.amount.value_or(0));
    TableRow values;
    values.cells = {cell(partyName(e.from), f.q(8)), cell(partyName(e.to), f.q(8)),
                    cell(e.description.value_or(QString()), f.q(8)),
                    cell(e.isCredit == true ? amount : QString(), f.q(8)),
                    cell(e.isCredit == false ? amount : QString(), f.q(8))};
    table->rows.push_back(std::move(values));
    auto box = std::make_shared<Box>();
    box->child = column({dateRow(e, u"Balance: "_s, money(e.balance)),
                         centred(u"VOUCHER #"_s + e.voucherNo.value_or(QString()),
                                 Faces::plain(10, true, voucherOrange)),
                         gap(5), centred(e.description.value_or(QString()), Faces::plain(9, true)),
                         gap(10), table});
    box->width = infinity;
    box->decoration.fill = pdf::ink::white;
    box->decoration.left = BorderSide{3, voucherOrange};
    box->decoration.top = BorderSide{0.3, voucherOrange};
    box->decoration.right = BorderSide{0.3, voucherOrange};
    box->padding = QMarginsF(12, 10, 12, 10);
    box->margin = QMarginsF(4, 4, 4, 4);
    return box;
}

} // namespace
} // namespace pdf

QString PdfPrintLedgerAio::labelOf(const LedgerAioItemModel &entry)
{
    using namespace pdf;
    const QString type = entry.type.value_or(QString());
    if (type == u"transaction")
        return u"VOUCHER"_s;
    if (type.isEmpty() || type == u"sale")
        return u"SALE"_s;
    // "purchase", "stockJournal", "expensePurchase": its words in capitals.
    QString label;
    for (const QChar c : type) {
        if (c.isUpper() && !label.isEmpty())
            label += u' ';
        label += c.toUpper();
    }
    return label;
}

QString PdfPrintLedgerAio::periodText(const QString &from, const QString &to)
{
    using namespace pdf;
    if (from.isEmpty() || to.isEmpty())
        return {};
    const auto written = [](const QString &typed) {
        const QDate read = QDate::fromString(typed, u"dd-MM-yyyy"_s);
        return read.isValid() ? QDateTime(read, QTime(0, 0)).toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s)
                              : typed;
    };
    return written(from) + u" -  "_s + written(to);
}

pdf::Document PdfPrintLedgerAio::document(const Shown &shown, const QString &family)
{
    using namespace pdf;
    const Faces f{family};
    MultiPage flow;
    flow.format = PageFormat::a4().withMargins(QMarginsF(20, 20, 20, 20));
    // The rule's 112 hyphens span the sheet in Helvetica; the document's own face sets them
    // wider, and a rule broken onto a second line reads as two. It keeps to one line by its size.
    const double room =
        flow.format.width - flow.format.margins.left() - flow.format.margins.right();
    const auto rule = [room] {
        const QString dashes = QString(112, u'-') + u' ';
        TextStyle style = Faces::plain(12);
        const double width = QFontMetricsF(style.font()).horizontalAdvance(dashes);
        if (width > room)
            style.size *= 0.98 * room / width;
        return centred(dashes, style);
    };
    auto accountName = text(shown.account.name.value_or(QString()), f.q(12), TextAlign::center);
    accountName->style.underline = true;
    const QString contact =
        shown.location.contactNo ? QString::number(*shown.location.contactNo) : QString();
    flow.body = {
        centred(shown.business.name.value_or(QString()), TextStyle{family, 10, true}),
        centred(locationLine(shown.location), f.q(9)),
        row({text(u"PH: +"_s, f.q(9)), text(contact, f.q(9))}, MainAxisAlignment::center),
        rule(),
        accountName,
        row({text(u"Phone:  "_s, Faces::plain(9)),
             text(accountLine(shown.account), Faces::plain(9))},
            MainAxisAlignment::center),
        rule(),
        row({text(u"Date:  "_s, f.q(8)), sizedBox(10, std::nullopt),
             expanded(text(periodText(shown.from, shown.to), f.q(9)))}),
        gap(10),
    };
    for (const LedgerAioItemModel &e : shown.entries) {
        if (e.type == u"transaction") {
            flow.body.push_back(voucherBlock(f, e));
        } else {
            for (ElementPtr &piece : documentBlock(f, e))
                flow.body.push_back(std::move(piece));
        }
    }
    double credit = 0;
    double debit = 0;
    for (const LedgerAioItemModel &e : shown.entries) {
        if (e.isCredit == true)
            credit += e.amount.value_or(0);
        if (e.isCredit == false)
            debit += e.amount.value_or(0);
    }
    auto totals = std::make_shared<Table>();
    totals->lines = BorderSide{0.5, pdf::ink::black};
    totals->columnWidths = {ColumnWidth::relative(5), ColumnWidth::relative(2),
                            ColumnWidth::relative(2)};
    TableRow captions;
    for (const QString &t : {u"Total Credit Value"_s, u"Total Debit Value"_s, u"Balance"_s})
        captions.cells.push_back(cell(t, f.q(8), TextAlign::center));
    totals->rows.push_back(std::move(captions));
    TableRow values;
    values.cells = {cell(money(credit), f.q(8), TextAlign::center),
                    cell(money(debit), f.q(8), TextAlign::center),
                    cell(money(shown.account.balance), f.q(8), TextAlign::center)};
    totals->rows.push_back(std::move(values));
    flow.body.push_back(gap(20));
    flow.body.push_back(totals);

    const QString printed =
        QLocale(QLocale::English)
            .toString(shown.printedAt.isValid() ? shown.printedAt : QDateTime::currentDateTime(),
                      u"d dddd MMMM yyyy - hh:mm AP"_s);
    flow.footer = [family, printed](int page, int) -> ElementPtr {
        const TextStyle small{family, 8};
        return row(
            {expanded(text(u"Orvane"_s, small, TextAlign::center)),
             expanded(text(u"Page No: "_s + QString::number(page + 1), small, TextAlign::center)),
             expanded(text(printed, small, TextAlign::center))},
            MainAxisAlignment::spaceBetween);
    };
    pdf::Document document;
    document.title = shown.account.name.value_or(QString());
    document.compressStreams = false;
    document.addMultiPage(std::move(flow));
    return document;
}

QCoro::Task<QByteArray> PdfPrintLedgerAio::generate(Shown shown)
{
    using namespace pdf;
    QFuture<QByteArray> writing = QtConcurrent::run([shown = std::move(shown)] {
        const QString family = PdfPrintLedger::questrialFamily();
        if (family.isEmpty())
            return QByteArray();
        return document(shown, family).write();
    });
    co_return co_await writing;
}
