#include "platform/spreadsheet/spreadsheet_reader.h"
#include "support/test_main.h"
#include "values_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <qcorotask.h>

using namespace Qt::StringLiterals;
using namespace spreadsheet;

class TestSpreadsheetReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatFromContent_data();
    void formatFromContent();
    void readsOffTheCallingThread();
    void unreadableFiles();
    void concurrentReads();
    void rowByRowAsWhole_data();
    void rowByRowAsWhole();
};

void TestSpreadsheetReader::formatFromContent_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("format");

    // The content decides; the name only when the content says nothing.
    QTest::newRow("xlsx") << u"exceljs-shared.xlsx"_s << u"a.xlsx"_s << int(FileFormat::Xlsx);
    QTest::newRow("xlsx named csv")
        << u"exceljs-shared.xlsx"_s << u"a.csv"_s << int(FileFormat::Xlsx);
    QTest::newRow("xls named xlsx") << u"sheetjs.xls"_s << u"a.xlsx"_s << int(FileFormat::Xls);
    QTest::newRow("csv") << u"cases.csv"_s << u"a.csv"_s << int(FileFormat::Csv);
    QTest::newRow("csv without extension") << u"cases.csv"_s << u"a"_s << int(FileFormat::Csv);
    QTest::newRow("text named xls") << u"cases.csv"_s << u"a.XLS"_s << int(FileFormat::Xls);
}

void TestSpreadsheetReader::formatFromContent()
{
    QFETCH(QString, fixture);
    QFETCH(QString, fileName);
    QFETCH(int, format);
    QCOMPARE(int(detectFormat(valuessheet::fixture(fixture), fileName)), format);
}

void TestSpreadsheetReader::readsOffTheCallingThread()
{
    const QString path = QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                             .filePath(u"tools/demo-server/samples/products.xlsx"_s);
    QCoro::Task<ReadResult> task = readSpreadsheetFileAsync(path);
    const ReadResult result = QCoro::waitFor(task);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Sheet &sheet = result.workbook.sheets.first();
    QCOMPARE(sheet.name, u"Products"_s);
    QCOMPARE(sheet.cell(0, 0)->text(), u"SKU"_s);
    QCOMPARE(sheet.cell(0, 9)->text(), u"P3"_s);
    QCOMPARE(sheet.rowCount, 6);
    QCOMPARE(sheet.cell(5, 1)->text(), u"Detergent, Lemon 1 kg"_s);
    QCOMPARE(sheet.cell(1, 6)->number, 537.6);

    // The csv sample holds the same table, as texts.
    const ReadResult csv =
        readSpreadsheetFile(QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                                .filePath(u"tools/demo-server/samples/products.csv"_s));
    QVERIFY2(csv.ok(), qPrintable(csv.error));
    const Sheet &table = csv.workbook.sheets.first();
    QCOMPARE(table.name, u"products"_s);
    QCOMPARE(table.rowCount, sheet.rowCount);
    QCOMPARE(table.columnCount, sheet.columnCount);
    QCOMPARE(table.cell(5, 1)->text(), u"Detergent, Lemon 1 kg"_s);
    QCOMPARE(table.cell(1, 6)->text(), u"537.6"_s);
}

void TestSpreadsheetReader::unreadableFiles()
{
    const ReadResult missing = readSpreadsheetFile(u"/nonexistent/stock.xlsx"_s);
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error.startsWith(u"Cannot read \"stock.xlsx\". The file cannot be opened"_s),
             qPrintable(missing.error));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile big(dir.filePath(u"big.csv"_s));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.write(QByteArray(2048, 'x')) == 2048);
    big.close();
    ReadLimits limits;
    limits.maxFileBytes = 1024;
    const ReadResult tooLarge = readSpreadsheetFile(big.fileName(), limits);
    QVERIFY(!tooLarge.ok());
    QVERIFY2(tooLarge.error.startsWith(u"Cannot read \"big.csv\". The file is larger than"_s),
             qPrintable(tooLarge.error));

    // Refusals from inside a reader name the file as well.
    const ReadResult broken =
        readSpreadsheet(QByteArray("PK\x03\x04broken", 10), u"/home/a/stock.xlsx"_s);
    QVERIFY2(broken.error.startsWith(u"Cannot read \"stock.xlsx\". The file is not an Excel"_s),
             qPrintable(broken.error));

    // A program renamed ".csv" is not read as rows of text; the refusal names the file.
    QFile self(QCoreApplication::applicationFilePath());
    QVERIFY(self.open(QIODevice::ReadOnly));
    QFile renamed(dir.filePath(u"ls.csv"_s));
    QVERIFY(renamed.open(QIODevice::WriteOnly));
    QVERIFY(renamed.write(self.read(1 << 20)) > 0);
    renamed.close();
    const ReadResult executable = readSpreadsheetFile(renamed.fileName());
    QVERIFY2(executable.error.startsWith(u"Cannot read \"ls.csv\". The file is not a text file"_s),
             qPrintable(executable.error));
}

void TestSpreadsheetReader::concurrentReads()
{
    // Readers share nothing: several files at once, each read process included, all read.
    const QDir data(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tests/data/spreadsheets"_s);
    std::vector<QCoro::Task<ReadResult>> tasks;
    for (int round = 0; round < 3; ++round) {
        for (const QString &name :
             {u"sheetjs.xls"_s, u"sheetjs-small.xls"_s, u"exceljs-shared.xlsx"_s, u"cases.csv"_s}) {
            tasks.push_back(readSpreadsheetFileAsync(data.filePath(name)));
        }
    }
    for (QCoro::Task<ReadResult> &task : tasks) {
        const ReadResult result = QCoro::waitFor(task);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QVERIFY(!result.workbook.sheets.first().cells.isEmpty());
    }
}

void TestSpreadsheetReader::rowByRowAsWhole_data()
{
    QTest::addColumn<QString>("file");
    const QDir data(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tests/data/spreadsheets"_s);
    for (const QString &name : data.entryList(QDir::Files)) {
        // Hand-made files store rows out of order on purpose.
        if (!name.startsWith(u"hand-made"_s))
            QTest::newRow(qPrintable(name)) << data.filePath(name);
    }
}

// Read row by row, a file gives the cells it gives read whole (the xls reader's truth values and
// errors, put in place of freexl's integers, included), row after row, and the same sheets.
void TestSpreadsheetReader::rowByRowAsWhole()
{
    QFETCH(QString, file);
    const ReadResult whole = readSpreadsheetFile(file);
    QVERIFY2(whole.ok(), qPrintable(whole.error));
    QHash<QString, QList<Cell>> handed;
    QString lastSheet;
    int lastRow = -1;
    const ReadResult rows =
        readSpreadsheetFileRows(file, [&](const QString &sheet, const QList<Cell> &row) {
            if (sheet != lastSheet)
                lastRow = -1;
            lastSheet = sheet;
            // One row at a time, top to bottom.
            if (row.isEmpty() || row.constFirst().row != row.constLast().row ||
                row.constFirst().row <= lastRow)
                return false;
            lastRow = row.constFirst().row;
            handed[sheet].append(row);
            return true;
        });
    QVERIFY2(rows.ok(), qPrintable(rows.error));
    QCOMPARE(rows.workbook.sheets.size(), whole.workbook.sheets.size());
    for (qsizetype i = 0; i < whole.workbook.sheets.size(); ++i) {
        const Sheet &expected = whole.workbook.sheets.at(i);
        const Sheet &streamed = rows.workbook.sheets.at(i);
        QCOMPARE(streamed.name, expected.name);
        QVERIFY(streamed.cells.isEmpty());
        if (!expected.merged.isEmpty())
            continue; // merged blocks are applied only to a whole read
        QCOMPARE(streamed.rowCount, expected.rowCount);
        QCOMPARE(streamed.columnCount, expected.columnCount);
        const QList<Cell> cells = handed.value(expected.name);
        QCOMPARE(cells.size(), expected.cells.size());
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const Cell &a = cells.at(c);
            const Cell &b = expected.cells.at(c);
            QCOMPARE(a.row, b.row);
            QCOMPARE(a.column, b.column);
            QCOMPARE(a.type, b.type);
            QCOMPARE(a.text(), b.text());
            QCOMPARE(a.number, b.number);
        }
    }
}

ORVANE_TEST_GUILESS_MAIN(TestSpreadsheetReader)
#include "tst_spreadsheet_reader.moc"
