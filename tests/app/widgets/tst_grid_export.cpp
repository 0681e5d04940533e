#include "app/utils/export/csv_export.h"
#include "app/utils/export/xlsx_export.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_export_view.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

// A grid as a screen leaves it: a hidden column, a filter and a descending sort, one page.
struct FilteredGrid
{
    FilteredGrid()
    {
        const QList<GridColumn> columns{
            {.title = u"Amount"_s,
             .field = u"finalTotal"_s,
             .type = ColumnType::number,
             .pattern = u"#,###.##"_s},
            {.title = u"Internal"_s, .field = u"internal"_s, .hidden = true},
            {.title = u"Invoice No"_s, .field = u"voucherNo"_s, .frozen = true},
            {.title = u"Party"_s, .field = u"party"_s},
            {.title = u"Date"_s,
             .field = u"date"_s,
             .type = ColumnType::date,
             .pattern = u"dd-MM-yyyy"_s}};
        QList<GridRow> rows;
        const QStringList parties{u"Ravi \"RK\" Traders"_s, u"Anil ₹ Stores"_s, u"Ravi Foods"_s};
        for (int i = 1; i <= 6; ++i) {
            GridRow row{{u"voucherNo"_s, u"S-%1"_s.arg(i)},
                        {u"party"_s, parties[(i - 1) % 3]},
                        {u"internal"_s, u"x"_s},
                        {u"date"_s, QDateTime(QDate(2026, 4, i), QTime(12, 0))}};
            if (i != 4)
                row.set(u"finalTotal"_s, GridValue(i * 100.5));
            rows.append(row);
        }
        grid = new DataGrid(columns);
        grid->setClientRows(rows);
        grid->setPageSize(0);
        grid->resize(1000, 600);
        grid->show();
        grid->setFilterRows({{u"party"_s, u"Contains"_s, u"ravi"_s}});
        grid->setSort(GridSort{u"finalTotal"_s, SortOrder::descending});
    }
    ~FilteredGrid() { delete grid; }
    DataGrid *grid = nullptr;
};

} // namespace

class TestGridExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportsTheShownColumnsAndRowsInShownOrder()
    {
        FilteredGrid f;
        const grid_export::ExportTable table = exportTable(f.grid->state(), {u"finalTotal"_s});
        QStringList headers;
        for (const grid_export::ExportColumn &column : table.columns)
            headers.append(column.header);
        // Frozen first, the hidden column left out.
        QCOMPARE(headers, QStringList({u"Invoice No"_s, u"Amount"_s, u"Party"_s, u"Date"_s}));
        QCOMPARE(table.columns[1].kind, grid_export::ColumnKind::number);
        QCOMPARE(table.columns[1].pattern, u"#,###.##"_s);
        QStringList invoices;
        for (const grid_export::ExportRow &row : table.rows)
            invoices.append(std::get<QString>(row.cells[0]));
        // Ravi rows are 1, 3, 4 and 6; by amount descending, the one without an amount last.
        QCOMPARE(invoices, QStringList({u"S-6"_s, u"S-3"_s, u"S-1"_s, u"S-4"_s}));
        QCOMPARE(std::get<double>(table.rows[0].cells[1]), 603.0);
        QVERIFY(std::holds_alternative<std::monostate>(table.rows[3].cells[1]));
        QVERIFY(std::holds_alternative<QDateTime>(table.rows[0].cells[3]));
        QCOMPARE(table.footerRows.size(), std::size_t(1));
        QCOMPARE(std::get<QString>(table.footerRows[0].cells[0]), u"Total:"_s);
        QCOMPARE(std::get<double>(table.footerRows[0].cells[1]), 603.0 + 301.5 + 100.5);

        const QByteArray csv = grid_export::writeCsvUtf8(table);
        QCOMPARE(csv, QByteArray("\"Invoice No\",\"Amount\",\"Party\",\"Date\"\r\n"
                                 "\"S-6\",\"603\",\"Ravi Foods\",\"06-04-2026\"\r\n"
                                 "\"S-3\",\"301.5\",\"Ravi Foods\",\"03-04-2026\"\r\n"
                                 "\"S-1\",\"100.5\",\"Ravi \"\"RK\"\" Traders\",\"01-04-2026\"\r\n"
                                 "\"S-4\",\"\",\"Ravi \"\"RK\"\" Traders\",\"04-04-2026\""));
    }

    void placeholderStateExportsNothing()
    {
        const grid_export::ExportTable table = exportTable(GridState(), {u"finalTotal"_s});
        QVERIFY(table.columns.empty());
        QVERIFY(table.rows.empty());
        QVERIFY(table.footerRows.empty());
    }

    void spreadsheetReadsTextsAsStringsAndAmountsAsNumbers()
    {
        const QString nodePath =
            qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tools/node_modules"_s;
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (node.isEmpty() || !QFileInfo::exists(nodePath + u"/exceljs/package.json"_s))
            QSKIP("node with the exceljs package is not installed (run scripts/setup)");
        FilteredGrid f;
        const grid_export::ExportTable table = exportTable(f.grid->state(), {u"finalTotal"_s});
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"grid.xlsx"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(grid_export::writeXlsx(table));
        file.close();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NODE_PATH"_s, nodePath);
        process.setProcessEnvironment(environment);
        process.start(node, {qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                                 u"/tests/app/utils/export/read_xlsx.cjs"_s,
                             path});
        QVERIFY(process.waitForFinished(120'000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject cells =
            QJsonDocument::fromJson(process.readAllStandardOutput())[u"cells"_s].toObject();
        const auto cell = [&](const QString &address) { return cells[address].toObject(); };
        QCOMPARE(cell(u"A2"_s)[u"type"_s].toString(), u"string"_s);
        QCOMPARE(cell(u"A2"_s)[u"value"_s].toString(), u"S-6"_s);
        QCOMPARE(cell(u"B2"_s)[u"type"_s].toString(), u"number"_s);
        QCOMPARE(cell(u"B2"_s)[u"value"_s].toDouble(), 603.0);
        QCOMPARE(cell(u"C5"_s)[u"value"_s].toString(), u"Ravi \"RK\" Traders"_s);
        QVERIFY(!cells.contains(u"B5"_s));
        // Four rows: "Total:" at row 4 + 7, column 1, its sum beside it.
        QCOMPARE(cell(u"A11"_s)[u"value"_s].toString(), u"Total:"_s);
        QCOMPARE(cell(u"B11"_s)[u"value"_s].toDouble(), 1005.0);

        // The other outside readers open it too.
        for (const outside_readers::Run &reader :
             {outside_readers::openpyxl(path), outside_readers::sheetJs(path)}) {
            if (!reader.missing)
                QVERIFY2(reader.ok, qPrintable(reader.error));
        }
    }

    // The workbook of a grid, opened in SheetJS and Gnumeric, shows every cell as the grid draws
    // it: the amounts of a "#,###.##" column without a bare point ("10", "0"), the dates of a
    // "dd-MM-yyyy hh:mm a" column on the 12-hour clock at noon and at midnight alike. openpyxl
    // opens it too.
    void spreadsheetShowsWhatTheGridShows()
    {
        const QList<GridColumn> columns{{.title = u"Invoice No"_s, .field = u"voucherNo"_s},
                                        {.title = u"Amount"_s,
                                         .field = u"finalTotal"_s,
                                         .type = ColumnType::number,
                                         .pattern = u"#,###.##"_s},
                                        {.title = u"Time"_s,
                                         .field = u"date"_s,
                                         .type = ColumnType::date,
                                         .pattern = u"dd-MM-yyyy hh:mm a"_s}};
        const QList<double> amounts{10, 0, 1234.5, 99.999, 1250.75};
        const QList<QTime> times{QTime(13, 28), QTime(0, 0), QTime(12, 0), QTime(9, 5),
                                 QTime(23, 59)};
        QList<GridRow> rows;
        for (int i = 0; i < amounts.size(); ++i)
            rows.append(GridRow{{u"id"_s, u"%1"_s.arg(i + 1)},
                                {u"voucherNo"_s, u"S-%1"_s.arg(i + 1)},
                                {u"finalTotal"_s, amounts[i]},
                                {u"date"_s, QDateTime(QDate(2026, 4, i + 1), times[i])}});
        DataGrid grid(columns);
        grid.setClientRows(rows);
        grid.setPageSize(0);
        grid.resize(1000, 600);
        grid.show();
        const GridState state = grid.state();
        QCOMPARE(state.rows().size(), amounts.size());
        const grid_export::ExportTable table = exportTable(state, {u"finalTotal"_s});
        QTemporaryDir folder;
        const QString path = folder.filePath(u"grid.xlsx"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(grid_export::writeXlsx(table));
        file.close();

        const outside_readers::Run sheetJs = outside_readers::sheetJs(path);
        if (sheetJs.missing)
            QSKIP("node with the xlsx package is not installed (run scripts/setup)");
        QVERIFY2(sheetJs.ok, qPrintable(sheetJs.error));
        const QJsonObject cells = sheetJs.json()[u"cells"_s].toObject();
        const outside_readers::Run gnumeric =
            outside_readers::gnumericShownText(path, folder.filePath(u"shown.csv"_s));
        QList<QStringList> gnumericRows;
        if (!gnumeric.missing) {
            QVERIFY2(gnumeric.ok, qPrintable(gnumeric.error));
            QFile shown(folder.filePath(u"shown.csv"_s));
            QVERIFY(shown.open(QIODevice::ReadOnly));
            gnumericRows = outside_readers::csvRows(QString::fromUtf8(shown.readAll()));
        }
        const QList<GridColumn> shownColumns = state.shownColumns();
        const QList<GridRow> shownRows = state.rows();
        for (int r = 0; r < shownRows.size(); ++r) {
            for (int c = 0; c < shownColumns.size(); ++c) {
                const QString drawn =
                    cellText(shownRows[r].cell(shownColumns[c].field), shownColumns[c]);
                const QString address = QChar(u'A' + c) + QString::number(r + 2);
                QCOMPARE(cells[address].toObject()[u"shown"_s].toString(), drawn);
                if (!gnumericRows.isEmpty())
                    QCOMPARE(gnumericRows.value(r + 1).value(c), drawn);
            }
        }
        // The total under the amounts, in the same format: 2595.249 shows as 2,595.25.
        QCOMPARE(cells[u"B%1"_s.arg(shownRows.size() + 7)].toObject()[u"shown"_s].toString(),
                 u"2,595.25"_s);

        const outside_readers::Run openpyxl = outside_readers::openpyxl(path);
        if (!openpyxl.missing) {
            QVERIFY2(openpyxl.ok, qPrintable(openpyxl.error));
            const QJsonObject read = openpyxl.json()[u"cells"_s].toObject();
            QCOMPARE(read[u"B2"_s].toObject()[u"value"_s].toDouble(), 10.0);
            QCOMPARE(read[u"C2"_s].toObject()[u"type"_s].toString(), u"d"_s);
        }
    }
};

ORVANE_TEST_MAIN(TestGridExport)

#include "tst_grid_export.moc"
