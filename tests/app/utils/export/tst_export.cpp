#include "app/utils/export/csv_export.h"
#include "app/utils/export/export_engine.h"
#include "app/utils/export/export_file.h"
#include "app/utils/export/export_table.h"
#include "app/utils/export/pdf_export.h"
#include "app/utils/export/xlsx_export.h"
#include "app/utils/export/xlsx_library.h"
#include "app/utils/module_loader.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/utils/pdf/zint_library.h"
#include "support/outside_readers.h"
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

// One column of a workbook whose cells a spreadsheet program must show as the grid does.
struct ExportShownColumn
{
    QString name;
    ColumnKind kind;
    QString pattern;
    std::vector<ExportCell> values;
};

QDateTime exportTestTime(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 4, 1), QTime(hour, minute, second));
}

// The patterns the grids use and the corners of each: optional decimals that are all zero, a
// value rounding to a whole number or to zero from below, afternoon and midnight in one column.
std::vector<ExportShownColumn> displayedColumns()
{
    const ColumnKind number = ColumnKind::number;
    const ColumnKind date = ColumnKind::date;
    return {
        {u"amount"_s, number, u"#,###.##"_s, {10.0, 0.0, 10.5, 1234.567, 0.999, -1234.5}},
        {u"amount small"_s, number, u"#,###.##"_s, {-0.001, 1234567.8, 0.05}},
        {u"fixed"_s, number, u"#,##0.00"_s, {1234.5, -0.001, 0.0}},
        {u"whole"_s, number, u"#,###"_s, {0.0, 1234567.4, -2.5}},
        {u"plain fixed"_s, number, u"0.00"_s, {3.14159, 1e6}},
        {u"no pattern"_s, number, {}, {18.0, 0.25}},
        {u"date time"_s,
         date,
         u"dd-MM-yyyy hh:mm a"_s,
         {exportTestTime(13, 28), exportTestTime(0, 0), exportTestTime(12, 5)}},
        {u"date"_s, date, u"dd-MM-yyyy"_s, {exportTestTime(13, 28), exportTestTime(0, 0)}},
        {u"default date"_s, date, {}, {exportTestTime(15, 4)}},
        {u"long"_s,
         date,
         u"d EEEE MMMM y - hh:mm a"_s,
         {exportTestTime(13, 28), exportTestTime(0, 0)}},
        {u"slashes"_s, date, u"dd/MM/yyyy"_s, {exportTestTime(9, 0)}},
        {u"iso"_s,
         date,
         u"yyyy-MM-dd HH:mm:ss"_s,
         {exportTestTime(13, 28, 5), exportTestTime(0, 0)}},
        {u"24 hours"_s, date, u"dd-MM-yyyy HH:mm"_s, {exportTestTime(13, 28)}},
        {u"quoted"_s, date, u"'Day' dd, MMM yy"_s, {exportTestTime(13, 28)}},
    };
}

ExportTable displayedTable()
{
    ExportTable table;
    size_t rows = 0;
    for (const ExportShownColumn &column : displayedColumns()) {
        table.columns.push_back({column.name, column.kind, column.pattern});
        rows = std::max(rows, column.values.size());
    }
    table.rows.resize(rows);
    for (size_t r = 0; r < rows; ++r) {
        for (const ExportShownColumn &column : displayedColumns())
            table.rows[r].cells.push_back(r < column.values.size() ? column.values[r]
                                                                   : ExportCell());
    }
    return table;
}

QString exportColumnLetter(size_t column)
{
    return QString(QChar(u'A' + int(column)));
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

    QString m_nodePath;
    QString m_node;
    QString m_family;
    // Every workbook the tests write, for the outside readers to open at the end.
    QTemporaryDir m_workbooks;
    int m_workbookCount = 0;

    QString keepWorkbook(const QByteArray &bytes, const QString &name)
    {
        const QString path = m_workbooks.filePath(u"%1-%2.xlsx"_s.arg(++m_workbookCount).arg(name));
        return writeFile(path, bytes) ? path : QString();
    }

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
        const QByteArray bytes = writeXlsx(table);
        QVERIFY(bytes.startsWith("PK"));
        const QString path = keepWorkbook(bytes, u"sales"_s);
        QVERIFY(!path.isEmpty());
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

    // The spreadsheet writer and the barcode library come from modules built beside the
    // program: each must be found under the name and entry its loader asks for, and a name or
    // entry that is not there gives null rather than a crash.
    void modulesOpenOnFirstUse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("found");
        QTest::newRow("spreadsheet writer")
            << u"orvane_xlsx"_s << QByteArray(grid_export::xlsx::entryPoint) << true;
        QTest::newRow("barcodes") << u"orvane_zint"_s << QByteArray(pdf::zint::entryPoint) << true;
        QTest::newRow("no such entry") << u"orvane_xlsx"_s << QByteArray("noSuchEntry") << false;
        QTest::newRow("no such module")
            << u"orvane_no_such_module"_s << QByteArray(grid_export::xlsx::entryPoint) << false;
    }

    void modulesOpenOnFirstUse()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, entry);
        QFETCH(bool, found);
        QCOMPARE(modules::openEntry(name, entry.constData(), u"Nothing"_s) != nullptr, found);
        if (found) {
            QVERIFY(grid_export::xlsx::library() && grid_export::xlsx::library()->writeNumber);
            QVERIFY(pdf::zint::library() && pdf::zint::library()->bufferVector);
        }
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
        const QByteArray bytes = writeXlsx(odd);
        QVERIFY(bytes.startsWith("PK"));
        QVERIFY(!keepWorkbook(bytes, u"odd"_s).isEmpty());
    }

    void csvNeutralisesFormulas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("equals") << u"=1+1"_s << u"'=1+1"_s;
        QTest::newRow("hyperlink") << u"=HYPERLINK(\"http://x.example/?d=\"&A1,\"Open\")"_s
                                   << u"'=HYPERLINK(\"http://x.example/?d=\"&A1,\"Open\")"_s;
        QTest::newRow("plus") << u"+91 98470 12345"_s << u"'+91 98470 12345"_s;
        QTest::newRow("minus") << u"-2+3"_s << u"'-2+3"_s;
        QTest::newRow("at") << u"@SUM(1,1)"_s << u"'@SUM(1,1)"_s;
        QTest::newRow("tab") << u"\t=1+1"_s << u"'\t=1+1"_s;
        QTest::newRow("carriage return") << u"\r=1+1"_s << u"'\r=1+1"_s;
        QTest::newRow("later equals kept") << u"a=1+1"_s << u"a=1+1"_s;
        QTest::newRow("apostrophe kept") << u"'quoted"_s << u"'quoted"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    // A text a spreadsheet program would run as a formula gets a leading apostrophe, in a cell
    // and in a header; a negative amount stays a number.
    void csvNeutralisesFormulas()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        ExportTable table;
        table.columns = {{text, ColumnKind::text, {}},
                         {u"Amount"_s, ColumnKind::number, u"#,###.##"_s}};
        table.rows.push_back({{text, -1250.5}});
        const QString quoted = u'"' + QString(field).replace(u"\""_s, u"\"\""_s) + u'"';
        QCOMPARE(writeCsv(table), quoted + u",\"Amount\"\r\n"_s + quoted + u",\"-1,250.5\""_s);
    }

    // What a spreadsheet program makes of the file: Gnumeric opens the CSV and saves it as a
    // workbook, in which each hostile text is a text cell holding the text as written, and the
    // amounts are numbers.
    void csvFormulasOpenAsText()
    {
        ExportTable table;
        table.columns = {{u"Customer"_s, ColumnKind::text, {}},
                         {u"Amount"_s, ColumnKind::number, u"#,###.##"_s}};
        const QStringList texts{u"=1+1"_s,      u"=HYPERLINK(\"http://x.example\",\"Open\")"_s,
                                u"+91 98470"_s, u"-3"_s,
                                u"@SUM(1,1)"_s, u"Ravi Traders"_s};
        for (qsizetype i = 0; i < texts.size(); ++i)
            table.rows.push_back({{texts[i], double(i) - 2.5}});
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"customers.csv"_s);
        const QString opened = dir.filePath(u"opened.xlsx"_s);
        QVERIFY(writeFile(csv, writeCsvUtf8(table)));
        const outside_readers::Run converted = outside_readers::gnumeric(csv, opened);
        if (converted.missing)
            QSKIP("Gnumeric's ssconvert is not installed (run scripts/setup)");
        QVERIFY2(converted.ok, qPrintable(converted.error));
        const outside_readers::Run read = outside_readers::openpyxl(opened);
        if (read.missing)
            QSKIP("python3 with openpyxl is not installed (run scripts/setup)");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QJsonObject text = cells[u"A%1"_s.arg(i + 2)].toObject();
            QVERIFY2(text[u"type"_s].toString() == u"s"_s,
                     qPrintable(texts[i] + u" opened as "_s + text[u"type"_s].toString()));
            QCOMPARE(text[u"value"_s].toString(), texts[i]);
            const QJsonObject amount = cells[u"B%1"_s.arg(i + 2)].toObject();
            QCOMPARE(amount[u"type"_s].toString(), u"n"_s);
            QCOMPARE(amount[u"value"_s].toDouble(), double(i) - 2.5);
        }
    }

    void xlsxFormats_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::newRow("optional decimals, whole") << u"#,###.##"_s << 10.0 << u"#,##0"_s;
        QTest::newRow("optional decimals, zero") << u"#,###.##"_s << 0.0 << u"#,##0"_s;
        QTest::newRow("optional decimals, one") << u"#,###.##"_s << 10.5 << u"#,##0.0"_s;
        QTest::newRow("optional decimals, two") << u"#,###.##"_s << 10.25 << u"#,##0.00"_s;
        QTest::newRow("rounds to whole") << u"#,###.##"_s << 9.999 << u"#,##0"_s;
        QTest::newRow("rounds to zero from below") << u"#,###.##"_s << -0.001 << u"#,##0;#,##0"_s;
        QTest::newRow("negative") << u"#,###.##"_s << -2.5 << u"#,##0.0"_s;
        QTest::newRow("fixed") << u"#,##0.00"_s << 10.0 << u"#,##0.00"_s;
        QTest::newRow("whole, zero") << u"#,###"_s << 0.0 << u"#,##0"_s;
        QTest::newRow("ungrouped") << u"0.00"_s << 1.0 << u"0.00"_s;
        QTest::newRow("no pattern") << QString() << 1.5 << QString();
    }

    void xlsxFormats()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, format);
        QCOMPARE(xlsxNumberFormat(value, pattern), format);
    }

    void xlsxDateFormats_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("format");
        QTest::newRow("date") << u"dd-MM-yyyy"_s << u"dd-mm-yyyy"_s;
        QTest::newRow("12 hours") << u"dd-MM-yyyy hh:mm a"_s << u"dd-mm-yyyy hh:mm AM/PM"_s;
        QTest::newRow("24 hours") << u"yyyy-MM-dd HH:mm:ss"_s << u"yyyy-mm-dd hh:mm:ss"_s;
        QTest::newRow("names") << u"d EEEE MMMM y - hh:mm a"_s
                               << u"d dddd mmmm yyyy - hh:mm AM/PM"_s;
        QTest::newRow("quoted text") << u"'Day' dd, MMM yy"_s << u"\\D\\a\\y dd\\, mmm yy"_s;
        QTest::newRow("padded day") << u"ddd"_s << u"\\0dd"_s;
    }

    void xlsxDateFormats()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, format);
        QCOMPARE(xlsxDateFormat(pattern), format);
    }

    // SheetJS and Gnumeric format each number and date cell under its number format; the text
    // they show is the grid's, "10" and "0" for "#,###.##" rather than "10." and ".", and
    // 01:28 PM at midnight's side in a "dd-MM-yyyy hh:mm a" column.
    void xlsxShowsWhatTheGridShows()
    {
        const ExportTable table = displayedTable();
        const QString path = keepWorkbook(writeXlsx(table), u"shown"_s);
        QVERIFY(!path.isEmpty());
        QStringList wrong;
        const outside_readers::Run sheetJs = outside_readers::sheetJs(path);
        if (!sheetJs.missing) {
            QVERIFY2(sheetJs.ok, qPrintable(sheetJs.error));
            const QJsonObject cells = sheetJs.json()[u"cells"_s].toObject();
            for (size_t r = 0; r < table.rows.size(); ++r) {
                for (size_t c = 0; c < table.columns.size(); ++c) {
                    const ExportCell &cell = cellAt(table.rows[r], c);
                    if (std::holds_alternative<std::monostate>(cell))
                        continue;
                    const QString address = exportColumnLetter(c) + QString::number(r + 2);
                    const QString grid = grid_export::cellText(cell, table.columns[c]);
                    const QString shown =
                        cells[address].toObject()[u"shown"_s].toString(u"(none)"_s);
                    if (shown != grid)
                        wrong.append(u"SheetJS %1 (%2): %3, grid %4"_s.arg(
                            address, table.columns[c].header, shown, grid));
                }
            }
        }
        QTemporaryDir dir;
        const outside_readers::Run gnumeric =
            outside_readers::gnumericShownText(path, dir.filePath(u"shown.csv"_s));
        if (!gnumeric.missing) {
            QVERIFY2(gnumeric.ok, qPrintable(gnumeric.error));
            const QList<QStringList> rows = outside_readers::csvRows(
                QString::fromUtf8(readExportFile(dir.filePath(u"shown.csv"_s))));
            QVERIFY(rows.size() > qsizetype(table.rows.size()));
            for (size_t r = 0; r < table.rows.size(); ++r) {
                for (size_t c = 0; c < table.columns.size(); ++c) {
                    const ExportCell &cell = cellAt(table.rows[r], c);
                    if (std::holds_alternative<std::monostate>(cell))
                        continue;
                    const QString grid = grid_export::cellText(cell, table.columns[c]);
                    // Gnumeric prints its minus as the typographic sign.
                    const QString shown =
                        rows[qsizetype(r) + 1].value(qsizetype(c)).replace(QChar(0x2212), u'-');
                    if (shown != grid)
                        wrong.append(u"Gnumeric %1%2 (%3): %4, grid %5"_s.arg(
                            exportColumnLetter(c), QString::number(r + 2), table.columns[c].header,
                            shown, grid));
                }
            }
        }
        if (sheetJs.missing && gnumeric.missing)
            QSKIP("neither SheetJS nor Gnumeric is installed (run scripts/setup)");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n"_s)));
    }

    void xlsxTextsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        const QString replacement(QChar::ReplacementCharacter);
        QTest::newRow("escape look-alike") << u"_x0041_"_s << u"_x0041_"_s;
        QTest::newRow("escape look-alike, upper case") << u"a_X004A_b"_s << u"a_X004A_b"_s;
        QTest::newRow("escape of an underscore") << u"_x005F_"_s << u"_x005F_"_s;
        QTest::newRow("not an escape") << u"_x00G1_ _x41_"_s << u"_x00G1_ _x41_"_s;
        QTest::newRow("U+FFFE") << u"a\uFFFEb"_s << u"a"_s + replacement + u"b"_s;
        QTest::newRow("U+FFFF") << u"\uFFFF"_s << replacement;
        QTest::newRow("lone high surrogate")
            << u"x"_s + QChar(0xD83D) + u"y"_s << u"x"_s + replacement + u"y"_s;
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << replacement;
        QTest::newRow("pair kept") << u"₹ \U0001F600"_s << u"₹ \U0001F600"_s;
        QTest::newRow("control characters") << u"a\u0001b\u001Bc"_s << u"a\u0001b\u001Bc"_s;
        QTest::newRow("tab and line breaks") << u"a\tb\nc\rd"_s << u"a\tb\nc\rd"_s;
    }

    // Texts a workbook cannot hold raw come out as a reader shows them: the escape look-alike as
    // written, a character XML forbids as U+FFFD; the workbook still opens in every reader.
    void xlsxTextsReadBackAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QCOMPARE(xlsxText(text).size() >= text.size(), true);
        ExportTable table;
        table.columns = {{text, ColumnKind::text, {}}};
        table.rows.push_back({{text}});
        const QString path = keepWorkbook(writeXlsx(table), u"text"_s);
        QVERIFY(!path.isEmpty());
        const outside_readers::Run sheetJs = outside_readers::sheetJs(path);
        if (sheetJs.missing)
            QSKIP("node with the xlsx package is not installed (run scripts/setup)");
        QVERIFY2(sheetJs.ok, qPrintable(sheetJs.error));
        const QJsonObject cells = sheetJs.json()[u"cells"_s].toObject();
        QCOMPARE(cells[u"A1"_s].toObject()[u"value"_s].toString(), readBack);
        QCOMPARE(cells[u"A2"_s].toObject()[u"value"_s].toString(), readBack);
        const outside_readers::Run openpyxl = outside_readers::openpyxl(path);
        if (!openpyxl.missing)
            QVERIFY2(openpyxl.ok, qPrintable(openpyxl.error));
        QTemporaryDir dir;
        const outside_readers::Run gnumeric =
            outside_readers::gnumericShownText(path, dir.filePath(u"text.csv"_s));
        if (!gnumeric.missing)
            QVERIFY2(gnumeric.ok, qPrintable(gnumeric.error));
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

    // An amount and a date wider than their narrow column print whole on one line, smaller,
    // never broken between digits.
    void pdfNeverBreaksANumber()
    {
        ExportTable table;
        table.columns = {{u"Amount"_s, ColumnKind::number, {}},
                         {u"Date"_s, ColumnKind::date, u"dd-MM-yyyy"_s},
                         {u"Note"_s, ColumnKind::text, {}}};
        table.rows.push_back({{1234567890723.0, QDateTime(QDate(2024, 4, 1), QTime(9, 0)),
                               u"a note long enough to wrap over several lines"_s}});
        table.footerRows.push_back({{98765432109876.0}});
        GridPdfOptions options;
        options.fontFamily = m_family;
        options.fontSize = 10;
        options.columnWidths = {1, 1, 30};
        QTemporaryDir dir;
        const QString path = dir.filePath(u"narrow.pdf"_s);
        QVERIFY(writeFile(path, gridPdf(table, options).write()));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const ExportToolRun run = runExportTool(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s});
        QVERIFY2(run.ok, qPrintable(run.error));
        const QString text = QString::fromUtf8(run.out);
        QVERIFY2(text.contains(u"1234567890723"_s), qPrintable(text));
        QVERIFY2(text.contains(u"98765432109876"_s), qPrintable(text));
        QVERIFY2(text.contains(u"01-04-2024"_s), qPrintable(text));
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
        if (ExportFormat(format) == ExportFormat::xlsx)
            QVERIFY(!keepWorkbook(readExportFile(path), u"report"_s).isEmpty());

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

    // Last: every workbook the tests above wrote opens in openpyxl, SheetJS and Gnumeric, with
    // the same cells of the same kinds as SheetJS reads.
    void outsideReadersOpenEveryWorkbook()
    {
        const QStringList files =
            QDir(m_workbooks.path()).entryList({u"*.xlsx"_s}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            QSKIP("no workbook was written in this run");
        QTemporaryDir dir;
        for (const QString &name : files) {
            const QString path = m_workbooks.filePath(name);
            const outside_readers::Run openpyxl = outside_readers::openpyxl(path);
            const outside_readers::Run sheetJs = outside_readers::sheetJs(path);
            const outside_readers::Run gnumeric =
                outside_readers::gnumericShownText(path, dir.filePath(name + u".csv"_s));
            if (openpyxl.missing || sheetJs.missing)
                QSKIP("openpyxl (python3-openpyxl) or SheetJS (tools/node_modules) is not "
                      "installed (run scripts/setup)");
            QVERIFY2(openpyxl.ok, qPrintable(name + u": "_s + openpyxl.error));
            QVERIFY2(sheetJs.ok, qPrintable(name + u": "_s + sheetJs.error));
            if (!gnumeric.missing)
                QVERIFY2(gnumeric.ok, qPrintable(name + u": "_s + gnumeric.error));
            const QJsonObject byOpenpyxl = openpyxl.json()[u"cells"_s].toObject();
            const QJsonObject bySheetJs = sheetJs.json()[u"cells"_s].toObject();
            QCOMPARE(openpyxl.json()[u"sheetCount"_s].toInt(), 1);
            QCOMPARE(byOpenpyxl.keys(), bySheetJs.keys());
            for (const QString &address : bySheetJs.keys()) {
                const QString kind = bySheetJs[address].toObject()[u"type"_s].toString();
                const QString other = byOpenpyxl[address].toObject()[u"type"_s].toString();
                // openpyxl reads a number under a date format as a date.
                QVERIFY2(kind == other || (kind == u"n"_s && other == u"d"_s),
                         qPrintable(u"%1 %2: %3 and %4"_s.arg(name, address, kind, other)));
            }
        }
    }
};

ORVANE_TEST_MAIN(TestExport)
#include "tst_export.moc"
