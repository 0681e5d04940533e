#include "simple_pdf.h"

#include "unbroken_value.h"

#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

const QColor simpleHeaderFill(0xB2, 0xDF, 0xDB);
const QColor simpleStripeFill(0xF5, 0xF5, 0xF5);
constexpr double simpleCm = 72 / 2.54;

// A cell at least `height` points high, its content centred: a short row keeps its height.
pdf::ElementPtr simpleCell(const QString &content, const pdf::TextStyle &style, double height)
{
    using namespace pdf;
    auto stack = std::make_shared<Stack>();
    stack->alignment = Alignment::center();
    stack->children = {sizedBox(0, height - 2), looksNumeric(content)
                                                    ? unbrokenValue(content, style)
                                                    : text(content, style, TextAlign::center)};
    auto box = std::make_shared<Box>();
    box->child = stack;
    box->alignment = Alignment::center();
    box->decoration = Decoration::allSides(BorderSide{0.5, Qt::black});
    box->padding = QMarginsF(1, 1, 1, 1);
    return box;
}

} // namespace

pdf::Document simpleGridPdf(const SimpleGridPdf &report)
{
    using namespace pdf;
    MultiPage flow;
    PageFormat a4 = PageFormat::a4();
    std::swap(a4.width, a4.height);
    flow.format = a4.withMargins(QMarginsF(2 * simpleCm, 2 * simpleCm, 2 * simpleCm, 2 * simpleCm));

    auto grid = std::make_shared<Table>();
    grid->headerRows = 1;
    const TextStyle head{{}, 7, true};
    const TextStyle body{{}, 8};
    TableRow header;
    header.decoration.fill = simpleHeaderFill;
    header.alignment = CellAlignment::fill;
    for (const QString &title : report.columns)
        header.cells.emplace_back(simpleCell(title, head, 25));
    grid->rows.push_back(std::move(header));
    for (size_t r = 0; r < report.rows.size(); ++r) {
        TableRow row;
        row.alignment = CellAlignment::fill;
        if (r % 2 == 1)
            row.decoration.fill = simpleStripeFill;
        for (qsizetype c = 0; c < report.columns.size(); ++c) {
            const auto &entries = report.rows[r];
            const QString content =
                size_t(c) < entries.size() && entries[size_t(c)] ? *entries[size_t(c)] : u"null"_s;
            row.cells.emplace_back(simpleCell(content, body, 15));
        }
        grid->rows.push_back(std::move(row));
    }
    flow.body.push_back(grid);

    const QString title = report.title;
    flow.header = [title](int, int) -> ElementPtr {
        return padded(text(title, TextStyle{{}, 12, true}, TextAlign::center),
                      QMarginsF(0, 0, 0, 1));
    };
    const QString printed =
        (report.printedAt.isValid() ? report.printedAt : QDateTime::currentDateTime())
            .toString(u"yyyy-MM-dd HH:mm:ss.zzz000"_s);
    flow.footer = [printed](int page, int count) -> ElementPtr {
        const TextStyle small{{}, 12};
        return padded(
            row({text(u"# %1/%2"_s.arg(page + 1).arg(count), small), text(printed, small)},
                MainAxisAlignment::spaceBetween, CrossAxisAlignment::end),
            QMarginsF(0, 8, 0, 0));
    };

    Document document;
    document.title = report.title;
    document.addMultiPage(std::move(flow));
    return document;
}

QString simplePdfFileName(const QString &title, qint64 msecsSinceEpoch)
{
    return title + u'-' + QString::number(msecsSinceEpoch) + u".pdf"_s;
}

} // namespace grid_export
