#include "app/utils/export/csv_export.h"
#include "app/utils/export/export_engine.h"
#include "app/utils/export/export_file.h"
#include "app/utils/export/export_table.h"
#include "app/utils/export/pdf_export.h"
#include "app/utils/export/xlsx_export.h"
#include "app/utils/pdf/pdf_text.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace grid_export;

namespace {

QString sourceDir()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR", QStringLiteral(ORVANE_SOURCE_DIR_FALLBACK));
}

QByteArray readExportFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct ExportToolRun
{
    bool ok = false;
    QByteArray out;
    QString error;
};

ExportToolRun
runExportTool(const QString &program, const QStringList &arguments,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ExportToolRun run;
    if (!process.waitForStarted(30'000) || !process.waitForFinished(120'000)) {
        run.error = program + u" did not run: "_s + process.errorString();
        return run;
    }
    run.out = process.readAllStandardOutput();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok)
        run.error = program + u": "_s + QString::fromUtf8(process.readAllStandardError() + run.out);
    return run;
}

// A sales list as a grid shows it: text, date and amount columns, a quote and a rupee sign in
// the data, an absent cell beside an empty text, and a totals line.
ExportTable salesTable(int rowCount)
{
    ExportTable table;
    table.columns = {{u"Invoice No"_s, ColumnKind::text, {}},
                     {u"Customer"_s, ColumnKind::text, {}},
                     {u"Date"_s, ColumnKind::date, u"dd-MM-yyyy"_s},
                     {u"Amount"_s, ColumnKind::number, u"#,##0.00"_s},
                     {u"Note"_s, ColumnKind::text, {}}};
    double total = 0;
    for (int i = 1; i <= rowCount; ++i) {
        const double amount = i * 1250.5;
        total += amount;
        ExportRow row;
        row.cells = {u"INV-%1"_s.arg(i, 4, 10, QChar(u'0')),
                     i % 3 == 0 ? u"Sri \"Lakshmi\" Traders"_s : u"Customer %1"_s.arg(i),
                     QDateTime(QDate(2024, 4, 1).addDays(i - 1), QTime(0, 0)), amount,
                     i % 2 == 0 ? ExportCell() : ExportCell(u"₹ paid"_s)};
        table.rows.push_back(std::move(row));
    }
    ExportRow totals;
    totals.cells = {u"Total:"_s, {}, {}, total};
    table.footerRows.push_back(std::move(totals));
    return table;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

    QString m_nodePath;
    QString m_node;
    QString m_family;

    // The node reader of the test folder run on a file; skips when node or the packages are
    // not installed.
    ExportToolRun runNode(const QString &script, const QString &file)
    {
        ExportToolRun run;
        if (m_node.isEmpty()) {
            run.error = u"skip"_s;
            return run;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NODE_PATH"_s, m_nodePath);
        return runExportTool(m_node, {sourceDir() + u"/tests/app/utils/export/"_s + script, file},
                             environment);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_nodePath = sourceDir() + u"/tools/node_modules"_s;
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (!node.isEmpty() && QFileInfo::exists(m_nodePath + u"/exceljs/package.json"_s) &&
            QFileInfo::exists(m_nodePath + u"/xlsx/package.json"_s))
            m_node = node;
        m_family =
            pdf::Fonts::add(readExportFile(sourceDir() + u"/assets/fonts/Rubik-Regular.ttf"_s));
        QVERIFY(!m_family.isEmpty());
        pdf::Fonts::add(readExportFile(sourceDir() + u"/assets/fonts/Rubik-Bold.ttf"_s));
    }

    void cellText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        const int number = int(ColumnKind::number);
        const int date = int(ColumnKind::date);
        const int text = int(ColumnKind::text);
        QTest::newRow("grouped") << number << u"#,##0.00"_s << QVariant(1234567.891)
                                 << u"1,234,567.89"_s;
        QTest::newRow("negative grouped")
            << number << u"#,##0.00"_s << QVariant(-1234.5) << u"-1,234.50"_s;
        QTest::newRow("no minus zero") << number << u"0.00"_s << QVariant(-0.001) << u"0.00"_s;
        QTest::newRow("whole") << number << u"#,##0"_s << QVariant(999999.6) << u"1,000,000"_s;
        QTest::newRow("no pattern") << number << QString() << QVariant(18.0) << u"18"_s;
        QTest::newRow("number in text column")
            << text << u"#,##0.00"_s << QVariant(0.1) << u"0.1"_s;
        QTest::newRow("minus zero") << number << QString() << QVariant(-0.0) << u"0"_s;
        QTest::newRow("date") << date << u"dd-MM-yyyy"_s
                              << QVariant(QDateTime(QDate(2024, 4, 1), QTime(15, 4)))
                              << u"01-04-2024"_s;
        QTest::newRow("date time")
            << date << u"dd-MM-yyyy h:mm a"_s
            << QVariant(QDateTime(QDate(2024, 4, 1), QTime(15, 4))) << u"01-04-2024 3:04 PM"_s;
        QTest::newRow("text kept") << text << QString() << QVariant(u" a\"b ₹ "_s) << u" a\"b ₹ "_s;
        QTest::newRow("absent") << text << QString() << QVariant() << QString();
    }

    void cellText()
    {
        QFETCH(int, kind);
        QFETCH(QString, pattern);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        ExportCell cell;
        if (value.typeId() == QMetaType::Double)
            cell = value.toDouble();
        else if (value.typeId() == QMetaType::QDateTime)
            cell = value.toDateTime();
        else if (value.typeId() == QMetaType::QString)
            cell = value.toString();
        QCOMPARE(grid_export::cellText(cell, ExportColumn{u"c"_s, ColumnKind(kind), pattern}),
                 expected);
    }

    void csvText_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no rows") << 0
                                 << QByteArray(R"("Invoice No","Customer","Date","Amount","Note")");
        QTest::newRow("three rows")
            << 3
            << QByteArray(
                   R"("Invoice No","Customer","Date","Amount","Note")"
                   "\r\n"
                   R"("INV-0001","Customer 1","01-04-2024","1,250.50","₹ paid")"
                   "\r\n"
                   R"("INV-0002","Customer 2","02-04-2024","2,501.00","")"
                   "\r\n"
                   R"("INV-0003","Sri ""Lakshmi"" Traders","03-04-2024","3,751.50","₹ paid")");
    }

    // Quotes doubled inside quoted fields, CR LF between lines and none after the last, the
    // rupee sign kept as UTF-8, an absent cell as an empty field, the totals line left out.
    void csvText()
    {
        QFETCH(int, rows);
        QFETCH(QByteArray, expected);
        const QByteArray csv = writeCsvUtf8(salesTable(rows));
        QCOMPARE(csv, expected);
        QVERIFY(!csv.contains("null"));
    }

    void csvEdgeFields()
    {
        ExportTable table;
        table.columns = {{u"a\"b"_s, ColumnKind::text, {}}, {u"x,y"_s, ColumnKind::text, {}}};
        table.rows.push_back({{u"line\r\nbreak"_s, u""_s}});
        table.rows.push_back({});
        QCOMPARE(writeCsv(table), u"\"a\"\"b\",\"x,y\"\r\n\"line\r\nbreak\",\"\"\r\n\"\",\"\""_s);
        // A table without columns gives one empty line per row.
        ExportTable bare;
        bare.rows.resize(2);
        QCOMPARE(writeCsv(bare), u"\r\n\r\n"_s);
    }

    void csvReadBySheetJs()
    {
        const ExportTable table = salesTable(12);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sales.csv"_s);
        QVERIFY(writeFile(path, writeCsvUtf8(table)));
        const ExportToolRun run = runNode(u"parse_csv.cjs"_s, path);
        if (run.error == u"skip"_s)
            QSKIP("node with the xlsx package is not installed (run scripts/setup)");
        QVERIFY2(run.ok, qPrintable(run.error));
        const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
        QCOMPARE(rows.size(), qsizetype(table.rows.size() + 1));
        for (size_t c = 0; c < table.columns.size(); ++c)
            QCOMPARE(rows[0].toArray()[qsizetype(c)].toString(), table.columns[c].header);
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const QJsonArray parsed = rows[qsizetype(r) + 1].toArray();
            QCOMPARE(parsed.size(), qsizetype(table.columns.size()));
            for (size_t c = 0; c < table.columns.size(); ++c)
                QCOMPARE(parsed[qsizetype(c)].toString(),
                         grid_export::cellText(cellAt(table.rows[r], c), table.columns[c]));
        }
    }

    void xlsxReadByExcelJs_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("no rows") << 0;
        QTest::newRow("one row") << 1;
        QTest::newRow("25 rows") << 25;
    }

    // Texts come back as strings, amounts as numbers, dates as dates; an absent cell and the
    // five rows between data and totals are empty; "Total:" lands at row n + 7, column 1.
    void xlsxReadByExcelJs()
    {
        QFETCH(int, rows);
        const ExportTable table = salesTable(rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sales.xlsx"_s);
        const QByteArray bytes = writeXlsx(table);
        QVERIFY(bytes.startsWith("PK"));
        QVERIFY(writeFile(path, bytes));
        const ExportToolRun run = runNode(u"read_xlsx.cjs"_s, path);
        if (run.error == u"skip"_s)
            QSKIP("node with the exceljs package is not installed (run scripts/setup)");
        QVERIFY2(run.ok, qPrintable(run.error));
        const QJsonObject sheet = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(sheet[u"sheetCount"_s].toInt(), 1);
        const QJsonObject cells = sheet[u"cells"_s].toObject();
        auto cell = [&](const QString &address) { return cells[address].toObject(); };
        QCOMPARE(cell(u"A1"_s)[u"value"_s].toString(), u"Invoice No"_s);
        QCOMPARE(cell(u"D1"_s)[u"value"_s].toString(), u"Amount"_s);
        double total = 0;
        for (int r = 1; r <= rows; ++r) {
            const QString n = QString::number(r + 1);
            QCOMPARE(cell(u"A"_s + n)[u"type"_s].toString(), u"string"_s);
            QCOMPARE(cell(u"A"_s + n)[u"value"_s].toString(),
                     u"INV-%1"_s.arg(r, 4, 10, QChar(u'0')));
            QCOMPARE(cell(u"C"_s + n)[u"type"_s].toString(), u"date"_s);
            QCOMPARE(cell(u"C"_s + n)[u"value"_s].toString(),
                     QDate(2024, 4, 1).addDays(r - 1).toString(Qt::ISODate) + u"T00:00:00.000Z"_s);
            QCOMPARE(cell(u"D"_s + n)[u"type"_s].toString(), u"number"_s);
            QCOMPARE(cell(u"D"_s + n)[u"value"_s].toDouble(), r * 1250.5);
            total += r * 1250.5;
            if (r % 2 == 0)
                QVERIFY2(!cells.contains(u"E"_s + n), qPrintable(u"E"_s + n));
            else
                QCOMPARE(cell(u"E"_s + n)[u"value"_s].toString(), u"₹ paid"_s);
        }
        if (rows >= 3)
            QCOMPARE(cell(u"B4"_s)[u"value"_s].toString(), u"Sri \"Lakshmi\" Traders"_s);
        for (int gap = rows + 2; gap <= rows + 6; ++gap) {
            for (const QChar column : u"ABCDE"_s)
                QVERIFY(!cells.contains(column + QString::number(gap)));
        }
        const QString totals = QString::number(rows + 7);
        QCOMPARE(cell(u"A"_s + totals)[u"type"_s].toString(), u"string"_s);
        QCOMPARE(cell(u"A"_s + totals)[u"value"_s].toString(), u"Total:"_s);
        QCOMPARE(cell(u"D"_s + totals)[u"type"_s].toString(), u"number"_s);
        QCOMPARE(cell(u"D"_s + totals)[u"value"_s].toDouble(), total);
        QVERIFY(!cells.contains(u"B"_s + totals));
        QCOMPARE(sheet[u"rowCount"_s].toInt(), rows + 2);
    }

    void xlsxRefusesWhatASheetCannotHold()
    {
        ExportTable table;
        table.columns = {{u"Note"_s, ColumnKind::text, {}}};
        table.rows.push_back({{QString(40'000, u'x')}});
        try {
            writeXlsx(table);
            QFAIL("a text over the cell limit was written");
        } catch (const ExportError &error) {
            QVERIFY2(error.message().contains(u"A2"_s), qPrintable(error.message()));
        }
        // Non-finite numbers and invalid dates have no cell form; the workbook is still made.
        ExportTable odd;
        odd.columns = {{u"n"_s, ColumnKind::number, {}}, {u"d"_s, ColumnKind::date, {}}};
        odd.rows.push_back({{std::numeric_limits<double>::quiet_NaN(), QDateTime()}});
        QVERIFY(writeXlsx(odd).startsWith("PK"));
    }

    // 70 rows over several pages: every page starts with the title and the header row, and
    // each invoice number is printed exactly once. Written on a worker.
    void pdfPagesRepeatTheHeader()
    {
        const ExportTable table = salesTable(70);
        GridPdfOptions options;
        options.title = u"All Sales"_s;
        options.fontFamily = m_family;
        options.fontSize = 10;
        options.columnWidths = {2, 3, 2, 2, 1};
        QFuture<QByteArray> written = writeGridPdfInBackground(table, options);
        QTRY_VERIFY_WITH_TIMEOUT(written.isFinished(), 120'000);
        const QByteArray pdf = written.result();
        QVERIFY(pdf.startsWith("%PDF"));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sales.pdf"_s);
        QVERIFY(writeFile(path, pdf));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const ExportToolRun run = runExportTool(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        QVERIFY2(run.ok, qPrintable(run.error));
        QStringList pages = QString::fromUtf8(run.out).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QStringList lines = pages[p].split(u'\n');
            lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
            QVERIFY(lines.size() > 3);
            QCOMPARE(lines[0].trimmed(), u"All Sales"_s);
            QVERIFY2(lines[1].contains(
                         QRegularExpression(u"Invoice No\\s+Customer\\s+Date\\s+Amount\\s+Note"_s)),
                     qPrintable(lines[1]));
            QVERIFY(pages[p].contains(u"Page No: %1 of %2"_s.arg(p + 1).arg(pages.size())));
        }
        const QString text = QString::fromUtf8(run.out);
        for (int i = 1; i <= 70; ++i) {
            const QString number = u"INV-%1"_s.arg(i, 4, 10, QChar(u'0'));
            QCOMPARE(text.count(number), 1);
        }
        QVERIFY(text.contains(u"Total:"_s));
        QVERIFY(text.contains(u"3,107,492.50"_s)); // 1250.5 * 70 * 71 / 2
        QVERIFY(!text.contains(u"null"_s));
    }

    void pdfWithoutRows()
    {
        ExportTable table = salesTable(0);
        table.footerRows.clear();
        GridPdfOptions options;
        options.fontFamily = m_family;
        options.landscape = true;
        pdf::Document document = gridPdf(table, options);
        QVERIFY(document.write().startsWith("%PDF"));
        QCOMPARE(document.pageSizes().size(), size_t(1));
        QVERIFY(document.pageSizes()[0].width() > document.pageSizes()[0].height());
    }

    void reportFileName_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"Sri Traders"_s << u"All Sales"_s
                               << u"Sri Traders-Reports-All Sales.xlsx"_s;
        QTest::newRow("slash in business")
            << u"A/B Stores"_s << u"All Sales"_s << u"A_B Stores-Reports-All Sales.xlsx"_s;
        QTest::newRow("reserved in title")
            << u"Shop"_s << u"GST/HSN A:B"_s << u"Shop-Reports-GST_HSN A_B.xlsx"_s;
        QTest::newRow("backslash") << u"..\\..\\x"_s << u"a\\b"_s << u".._.._x-Reports-a_b.xlsx"_s;
        QTest::newRow("no name") << QString() << u"All Sales"_s
                                 << u"Orvane-Reports-All Sales.xlsx"_s;
        QTest::newRow("control") << u"Shop\n"_s << u"x"_s << u"Shop_-Reports-x.xlsx"_s;
    }

    void reportFileName()
    {
        QFETCH(QString, business);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(grid_export::reportFileName(business, title, u"xlsx"_s), expected);
        QCOMPARE(fileNameComponent(u".."_s), u"_"_s);
    }

    // The file lands directly in the folder, replaces an earlier one whole, and a name that
    // would leave the folder is refused with nothing written.
    void writeExportFileStaysInFolder()
    {
        QTemporaryDir dir;
        const QString name =
            grid_export::reportFileName(u"A/B Stores"_s, u"All Sales"_s, u"xlsx"_s);
        const QString path = writeExportFile(dir.path(), name, "first");
        QCOMPARE(QFileInfo(path).canonicalPath(), QFileInfo(dir.path()).canonicalFilePath());
        QCOMPARE(QFileInfo(path).fileName(), u"A_B Stores-Reports-All Sales.xlsx"_s);
        QCOMPARE(writeExportFile(dir.path(), name, "second"), path);
        QCOMPARE(readExportFile(path), QByteArray("second"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{name});

        for (const QString &bad : {u"../x.xlsx"_s, u"a/b.xlsx"_s, u".."_s, QString()}) {
            QVERIFY_THROWS_EXCEPTION(ExportError, writeExportFile(dir.path(), bad, "x"));
        }
        QVERIFY_THROWS_EXCEPTION(ExportError,
                                 writeExportFile(dir.filePath(u"missing"_s), name, "x"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{name});
    }

    void exportReportWritesOnAWorker_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("xlsx") << int(ExportFormat::xlsx) << u"A_B Stores-Reports-All Sales.xlsx"_s
                              << QByteArray("PK");
        QTest::newRow("csv") << int(ExportFormat::csv) << u"A_B Stores-Reports-All Sales.csv"_s
                             << QByteArray("\"Invoice No\"");
        QTest::newRow("pdf") << int(ExportFormat::pdf) << u"A_B Stores-Reports-All Sales.pdf"_s
                             << QByteArray("%PDF");
    }

    void exportReportWritesOnAWorker()
    {
        QFETCH(int, format);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        ReportExport job;
        job.table = salesTable(5);
        job.format = ExportFormat(format);
        job.pdf.fontFamily = m_family;
        job.folder = dir.path();
        job.businessName = u"A/B Stores"_s;
        job.title = u"All Sales"_s;
        const QString path = QCoro::waitFor(exportReport(job));
        QCOMPARE(path, QDir(dir.path()).filePath(fileName));
        QVERIFY(readExportFile(path).startsWith(start));

        // A failure on the worker fails the await and leaves nothing behind.
        job.folder = dir.filePath(u"gone"_s);
        QString message;
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                co_await exportReport(job);
            } catch (const ExportError &error) {
                message = error.message();
            }
        }());
        QVERIFY2(message.contains(u"gone"_s), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{fileName});
    }
};

ORVANE_TEST_MAIN(TestExport)
#include "tst_export.moc"
