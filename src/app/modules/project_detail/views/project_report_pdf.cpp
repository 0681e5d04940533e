#include "app/modules/project_detail/views/project_report_pdf.h"

#include "app/modules/project_detail/project_money_summary.h"
#include "app/utils/export/statement_pdf.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/utils/pdf/print_inks.h"

#include <QFontMetricsF>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using project_report::Shown;

namespace pdf {
namespace {

const QColor &grey = ink::labelGrey;
const QColor &green = ink::saleGreen;
const QColor &orange = ink::voucherOrange;
const QColor &red = ink::alertRed;
const QColor &lightOrange = ink::lightOrange;
const QColor &blue = ink::purchaseBlue;
const QColor &lightGrey = ink::ruleGrey;

TextStyle plain(double size = 12, bool bold = false, QColor colour = ink::black)
{
    TextStyle style{{}, size, bold};
    style.color = colour;
    return style;
}

QString orNa(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"N/A"_s;
}

QString dayOf(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? formatting::date(date->dateTime(), u"dd-MM-yyyy") : u"N/A"_s;
}

ElementPtr gap(double height)
{
    return sizedBox(std::nullopt, height);
}

ElementPtr across(double thickness, QColor colour)
{
    auto rule = sizedBox(infinity, thickness);
    rule->decoration.fill = colour;
    return rule;
}

// A word on a rounded ground: the priority's and the status's labels.
ElementPtr badge(const QString &content, TextStyle style, QColor ground)
{
    auto box = std::make_shared<Box>();
    box->child = text(content, std::move(style));
    box->padding = QMarginsF(8, 3, 8, 3);
    box->decoration.fill = ground;
    box->decoration.radius = 10;
    return box;
}

ElementPtr heading(const ProjectModel &p, const QString &family)
{
    TextStyle priority{family, 10, true};
    priority.color = ink::white;
    TextStyle status{family, 10, true};
    status.color = orange;
    const QString end = p.endDate && p.endDate->isValid()
                            ? formatting::date(p.endDate->dateTime(), u"dd-MM-yyyy")
                            : u"N/A"_s;
    auto left = row({text(u"#"_s + p.projectId.value_or(QString()), plain(20, true)),
                     sizedBox(10, std::nullopt),
                     badge(p.priority.value_or(QString()).toUpper(), priority, red)});
    left->mainAxisSize = MainAxisSize::min;
    auto right =
        row({text(u"Dead-End:  "_s, plain(11, false, grey)), text(end, plain(11, true, green)),
             sizedBox(10, std::nullopt), text(u"Status:  "_s, plain(11, false, grey)),
             badge(p.status.value_or(QString()), status, lightOrange)});
    right->mainAxisSize = MainAxisSize::min;
    return row({left, right}, MainAxisAlignment::spaceBetween);
}

// A block of the row under the heading: its title in grey over a thick grey rule, then its lines.
ElementPtr block(const QString &title, std::vector<ElementPtr> lines)
{
    std::vector<ElementPtr> children{text(title, plain(11, false, grey)), gap(3), across(2, grey),
                                     gap(5)};
    for (ElementPtr &line : lines)
        children.push_back(std::move(line));
    return column(std::move(children), MainAxisAlignment::start, CrossAxisAlignment::stretch);
}

ElementPtr clientBlock(const std::optional<AccountModel> &customer)
{
    const AccountModel a = customer.value_or(AccountModel{});
    const QString phone = customer && a.phone ? QString::number(*a.phone) : u"N/A"_s;
    return block(u"Client:"_s, {text(customer ? orNa(a.name) : u"N/A"_s, plain(11, true)), gap(5),
                                text(phone, plain(10)), gap(5),
                                text(customer ? orNa(a.mailId) : u"N/A"_s, plain(10))});
}

ElementPtr infoLine(const QString &label, const QString &value)
{
    return row({text(label, plain(10, false, grey)), sizedBox(5, std::nullopt),
                expanded(text(value, plain(10, true), TextAlign::right))},
               MainAxisAlignment::start, CrossAxisAlignment::start);
}

ElementPtr infoBlock(const ProjectModel &p)
{
    const QString leader =
        p.assignedStaff && p.assignedStaff->name ? orNa(p.assignedStaff->name) : u"N/A"_s;
    return block(u"Info:"_s,
                 {infoLine(u"Group:"_s, p.group ? p.group->name.value_or(QString()) : QString()),
                  gap(5), infoLine(u"Agreed Fee:"_s, formatting::plainNumber(p.agreedFee)), gap(5),
                  infoLine(u"Team:"_s, u"N/A"_s), gap(5), infoLine(u"Team Leader:"_s, leader),
                  gap(5), infoLine(u"Team Manager:"_s, u"N/A"_s)});
}

ElementPtr taskChecksBlock()
{
    std::vector<ElementPtr> lines;
    for (const QString &step : {u"Step 1"_s, u"Step 2"_s, u"Step3"_s, u"(Soon)"_s}) {
        if (!lines.empty())
            lines.push_back(gap(5));
        auto disc = sizedBox(20, 20);
        disc->decoration.fill = blue;
        disc->decoration.radius = 10;
        auto line = row({disc, sizedBox(10, std::nullopt), text(step, plain(10, true))});
        line->mainAxisSize = MainAxisSize::min;
        lines.push_back(line);
    }
    return block(u"Task Checks:"_s, std::move(lines));
}

ElementPtr descriptionBlock(const ProjectModel &p)
{
    // At least 2 cm high; a longer description makes it taller rather than being cut.
    auto stack = std::make_shared<Stack>();
    stack->children = {sizedBox(infinity, 20 * mm),
                       block(u"Task Description:"_s,
                             {text(orNa(p.description), plain(11, true), TextAlign::left)})};
    return stack;
}

TableCell cell(ElementPtr content)
{
    return TableCell(std::move(content), QMarginsF(4, 4, 4, 4));
}

TableCell centred(const QString &content, TextStyle style = plain(10))
{
    return cell(text(content, std::move(style), TextAlign::center));
}

ElementPtr summaryTable(const project_money::Totals &totals)
{
    auto table = std::make_shared<Table>();
    table->lines = BorderSide{1, ink::black};
    table->columnWidths = {ColumnWidth::relative(3), ColumnWidth::relative(2)};
    for (project_money::Row r : project_money::rows(totals)) {
        // The due's line names the adjustments only where they take something off it.
        if (r.label == u"Due"_s && totals.adjustments == 0)
            r.note = u"(Total Invoiced - Invoice Return) - Total Payments Received"_s;
        std::vector<ElementPtr> label{text(r.label, plain(11, true), TextAlign::center)};
        if (!r.note.isEmpty()) {
            label.push_back(gap(5));
            label.push_back(text(r.note, plain(10, false, grey), TextAlign::center));
        }
        TableRow row;
        row.cells = {
            cell(column(std::move(label), MainAxisAlignment::start, CrossAxisAlignment::stretch)),
            centred(formatting::twoDecimals(r.value), plain(11, true, r.green ? green : orange))};
        table->rows.push_back(std::move(row));
    }
    return table;
}

QString partyOf(const std::optional<ledger_aio_item_model::From> &party)
{
    return party ? orNa(party->name) : u"N/A"_s;
}

ElementPtr entriesTable(const QList<LedgerAioItemModel> &items, const QString &projectId)
{
    auto table = std::make_shared<Table>();
    table->lines = BorderSide{1, ink::black};
    table->headerRows = 1;
    const TextStyle head = plain(10, true);
    const TextStyle body = plain(9);
    TableRow captions;
    for (const QString &t : {u"S/n"_s, u"Id"_s, u"Date"_s, u"Info"_s, u"Amount"_s})
        captions.cells.push_back(centred(t, head));
    table->rows.push_back(std::move(captions));
    // The amounts' column is as wide as its widest text.
    const QFontMetricsF headWidth(head.font());
    const QFontMetricsF bodyWidth(body.font());
    double widest = headWidth.horizontalAdvance(u"Amount"_s);
    int n = 0;
    for (const LedgerAioItemModel &item : items) {
        const QString amount = formatting::plainNumber(project_money::shareOf(item, projectId));
        widest = std::max(widest, bodyWidth.horizontalAdvance(amount));
        const QString number = item.voucherNo.value_or(QString());
        std::vector<ElementPtr> info{
            text(orNa(item.type).toUpper() + u" ("_s + orNa(item.refType).toUpper() + u" #"_s +
                     number + u')',
                 plain(9, true)),
            text(u"From: "_s + partyOf(item.from), body), text(u"To: "_s + partyOf(item.to), body)};
        if (item.description && !item.description->isEmpty())
            info.push_back(text(*item.description, body));
        TableRow row;
        // Every cell from the top, so that the entry's number, date and amount stand on the
        // line of its title.
        row.alignment = CellAlignment::top;
        row.cells = {
            centred(QString::number(++n), body), centred(number, body),
            centred(dayOf(item.date), body),
            cell(column(std::move(info), MainAxisAlignment::start, CrossAxisAlignment::start)),
            centred(amount, body)};
        table->rows.push_back(std::move(row));
    }
    table->columnWidths = {ColumnWidth::relative(1), ColumnWidth::relative(2),
                           ColumnWidth::relative(2), ColumnWidth::relative(4),
                           ColumnWidth::points(std::ceil(widest) + 8 + 2)};
    return table;
}

Document reportOf(const Shown &shown, const QString &family)
{
    const ProjectModel &p = shown.project;
    const QString projectId = p.id.value_or(QString());
    MultiPage flow;
    flow.format = statement_pdf::a4Page();
    auto blocks =
        row({expanded(clientBlock(p.customer), 2), sizedBox(10, std::nullopt),
             expanded(infoBlock(p), 2), sizedBox(10, std::nullopt), expanded(taskChecksBlock(), 1)},
            MainAxisAlignment::start, CrossAxisAlignment::start);
    flow.body = {
        heading(p, family),
        gap(5),
        across(1, lightGrey),
        gap(10),
        blocks,
        gap(10),
        descriptionBlock(p),
        gap(5 * mm),
        row({text(u"Final Summary"_s, plain(15, true))}, MainAxisAlignment::center),
        gap(5 * mm),
        summaryTable(project_money::totalsOf(shown.items, projectId)),
        gap(10),
        row({text(u"Related Entries"_s, plain(15, true))}, MainAxisAlignment::center),
        gap(10),
        entriesTable(shown.items, projectId),
    };
    const QString printed = statement_pdf::footerTime(
        shown.printedAt.isValid() ? shown.printedAt : QDateTime::currentDateTime());
    flow.footer = [family, printed](int page, int) {
        return statement_pdf::pageFooter(family, 8, page, printed);
    };
    Document document;
    document.title = u"#"_s + p.projectId.value_or(QString());
    document.compressStreams = false;
    document.addMultiPage(std::move(flow));
    return document;
}

} // namespace
} // namespace pdf

pdf::Document ProjectReportPdf::document(const Shown &shown, const QString &family)
{
    return pdf::reportOf(shown, family);
}

QCoro::Task<QByteArray> ProjectReportPdf::generate(Shown shown)
{
    QFuture<QByteArray> writing = QtConcurrent::run([shown = std::move(shown)] {
        // The face ships with the program: nothing is fetched, and no file is made without it.
        const QString family = statement_pdf::questrialFamily();
        if (family.isEmpty())
            return QByteArray();
        return document(shown, family).write();
    });
    co_return co_await writing;
}
