#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/helpers/import_excel/sheet_reading.h"
#include "platform/spreadsheet/cell_reference.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator interface (compiler-rt's sanitizer/allocator_interface.h, which GCC
// does not install); the runtime GCC links provides both.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                              void (*free_hook)(const volatile void *));
size_t __sanitizer_get_allocated_size(const volatile void *p);
}
#endif

using namespace Qt::StringLiterals;

namespace {

QString importFixture(const QString &name)
{
    return QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
        .filePath(u"tests/data/spreadsheets/"_s + name);
}

QCoro::Task<std::optional<QString>> pickNothing()
{
    co_return std::nullopt;
}

// The reader's message a failed import throws to its awaiting caller.
QCoro::Task<QString> failureOf(ExcelToJson importer)
{
    try {
        co_await importer.convert();
    } catch (const ImportError &error) {
        co_return error.message();
    }
    co_return QString();
}

#if defined(__SANITIZE_ADDRESS__)
// The heap this process holds, followed through the sanitizer's allocation hooks while a test
// asks: what is allocated and not yet freed since it started, and the most that ever was.
struct HeapWatch
{
    static inline std::atomic<bool> on{false};
    static inline std::atomic<qint64> live{0};
    static inline std::atomic<qint64> peak{0};

    static void allocated(const volatile void *, size_t size)
    {
        if (!on.load(std::memory_order_relaxed))
            return;
        const qint64 now = live.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
        qint64 seen = peak.load(std::memory_order_relaxed);
        while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
        }
    }
    static void freed(const volatile void *pointer)
    {
        if (on.load(std::memory_order_relaxed) && pointer)
            live.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)),
                           std::memory_order_relaxed);
    }
    // The highest heap above the start while `work` runs.
    template<typename Work>
    static qint64 peakOf(Work &&work)
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&allocated, &freed);
        Q_UNUSED(installed);
        live = 0;
        peak = 0;
        on = true;
        work();
        on = false;
        return peak;
    }
};
#endif

} // namespace

class TestImportExcelHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsFromWorkbooks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("exceljs") << u"import-exceljs.xlsx"_s;
        QTest::newRow("SheetJS") << u"import-sheetjs.xlsx"_s;
    }
    void recordsFromWorkbooks()
    {
        QFETCH(QString, file);
        const spreadsheet::ReadResult read = sheet_reading::readFileNow(importFixture(file));
        QVERIFY2(read.ok(), qPrintable(read.error));
        const QList<ImportedSheet> sheets = workbookToRecords(read.workbook);
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets[0].name, u"Lines"_s);
        QCOMPARE(sheets[1].name, u"Notes"_s);
        QVERIFY(sheets[1].rows.isEmpty());
        const auto &rows = sheets[0].rows;
        QCOMPARE(rows.size(), 3);

        const RowRecord &first = rows[0];
        // The empty header's column is under no key.
        QCOMPARE(first.keys(),
                 (QStringList{u"SKU"_s, u"Qty"_s, u"When"_s, u"Time"_s, u"Flag"_s, u"Total"_s}));
        QCOMPARE(first.value(u"SKU"_s), QVariant(u"SKU-1"_s));
        QCOMPARE(first.value(u"Qty"_s), QVariant(qint64(5)));
        QCOMPARE(first.value(u"When"_s), QVariant(u"2024-04-01T00:00:00.000"_s));
        QCOMPARE(first.value(u"Time"_s), QVariant(u"12:00:00"_s));
        QCOMPARE(first.value(u"Flag"_s), QVariant(true));
        // A formula gives what it last computed, never its text.
        QCOMPARE(first.value(u"Total"_s).toDouble(), 10.0);

        // The blank row between two rows.
        QVERIFY(rows[1].isEmpty());

        const RowRecord &last = rows[2];
        QCOMPARE(last.value(u"Qty"_s), QVariant(qint64(45383)));
        QCOMPARE(last.value(u"When"_s), QVariant(u"2024-04-01T18:00:00.000"_s));
        QVERIFY(!last.contains(u"Time"_s));
        QCOMPARE(last.value(u"Flag"_s), QVariant(u"TRUE"_s));
        QCOMPARE(last.value(u"Total"_s), QVariant(2.5));
    }

    // A hand-made workbook may store a row twice or out of order: read row by row, each lands
    // in its place and the later of two cells at one position wins, as in a whole read.
    void rowsOutOfOrder()
    {
        const QString path = importFixture(u"hand-made-row-order.xlsx"_s);
        const QList<ImportedSheet> streamed = readRecords(path);
        const spreadsheet::ReadResult whole = sheet_reading::readFileNow(path);
        QVERIFY2(whole.ok(), qPrintable(whole.error));
        const QList<ImportedSheet> held = workbookToRecords(whole.workbook);
        QCOMPARE(streamed.size(), 1);
        const auto &rows = streamed.first().rows;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value(u"SKU"_s), QVariant(u"S2"_s));
        QCOMPARE(rows[0].value(u"Qty"_s), QVariant(qint64(2)));
        QCOMPARE(rows[1].value(u"SKU"_s), QVariant(u"S3"_s));
        QCOMPARE(rows[1].value(u"Qty"_s), QVariant(qint64(30)));
        QVERIFY(rows == held.first().rows);
    }

    // Serials are rarely exact in binary: 45383.0125 times a day's milliseconds is a hair under
    // 00:18.
    void dateCells_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("00:18") << 45383.0125 << false << QVariant(u"2024-04-01T00:18:00.000"_s);
        QTest::newRow("00:18 as a time of day") << 45383.0125 << true << QVariant(u"00:18:00"_s);
        QTest::newRow("milliseconds kept") << 45383.0 + (47107250.0 / 86400000.0) << false
                                           << QVariant(u"2024-04-01T13:05:07.250"_s);
        // Excel's 1900 system counts a 29 February 1900, so its early serials start a day later.
        QTest::newRow("1 January 1900") << 1.0 << false << QVariant(u"1900-01-01T00:00:00.000"_s);
        QTest::newRow("past year 9999") << 3.0e6 << false << QVariant(3.0e6);
    }
    void dateCells()
    {
        QFETCH(double, serial);
        QFETCH(bool, timeOnly);
        QFETCH(QVariant, value);
        spreadsheet::Cell cell;
        cell.type = spreadsheet::CellType::Date;
        cell.number = serial;
        cell.timeOnly = timeOnly;
        QCOMPARE(recordValue(cell), std::optional<QVariant>(value));
    }

    void headerTexts()
    {
        spreadsheet::Cell whole;
        whole.type = spreadsheet::CellType::Number;
        whole.number = 2024;
        whole.setText(u"2024"_s);
        QCOMPARE(headerText(whole), u"2024"_s);
        spreadsheet::Cell round = whole;
        round.number = 1000;
        round.setText(u"1000.0"_s);
        QCOMPARE(headerText(round), u"1000.0"_s);
        round.number = 1.5;
        round.setText(u"1.5"_s);
        QCOMPARE(headerText(round), u"1.5"_s);
        spreadsheet::Cell flag;
        flag.type = spreadsheet::CellType::Boolean;
        flag.number = 0;
        QCOMPARE(headerText(flag), u"false"_s);
    }

    // Two header cells of one text: the right-hand column's value, the key's first place.
    void repeatedHeaderTakesTheLaterColumn()
    {
        spreadsheet::Workbook book;
        spreadsheet::Sheet sheet;
        sheet.name = u"S"_s;
        const auto text = [](int row, int column, const QString &value) {
            spreadsheet::Cell cell;
            cell.row = row;
            cell.column = column;
            cell.type = spreadsheet::CellType::Text;
            cell.setText(value);
            return cell;
        };
        sheet.cells = {text(0, 0, u"A"_s),    text(0, 1, u"B"_s),   text(0, 2, u"A"_s),
                       text(1, 0, u"left"_s), text(1, 1, u"mid"_s), text(1, 2, u"right"_s)};
        spreadsheet::finishSheet(sheet);
        book.sheets = {sheet};
        const RowRecord record = workbookToRecords(book).first().rows.first();
        QCOMPARE(record.keys(), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(record.value(u"A"_s), QVariant(u"right"_s));
    }

    void allThreeFormatsRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << u"purchase-lines.xlsx"_s;
        QTest::newRow("xls") << u"purchase-lines.xls"_s;
        QTest::newRow("csv") << u"purchase-lines.csv"_s;
    }
    void allThreeFormatsRead()
    {
        QFETCH(QString, file);
        const QString path = QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                                 .filePath(u"tools/demo-server/samples/"_s + file);
        ExcelToJson importer;
        importer.pick = [path]() -> QCoro::Task<std::optional<QString>> { co_return path; };
        const std::optional<QList<ImportedSheet>> sheets = QCoro::waitFor(importer.convert());
        QVERIFY(sheets);
        const RowRecord &first = sheets->first().rows.first();
        QCOMPARE(first.value(u"SKU"_s).toString(), u"SKU-1001"_s);
        QCOMPARE(first.value(u"Unit Cost Inc"_s).toString().toDouble(), 537.6);
        QCOMPARE(sheets->first().rows.size(), 3);
    }

    // A file's rows become records as they are read: the import never holds the file's cells as
    // a workbook beside its records. At 64 bytes a cell of heap, a file at the reader's cap of
    // 4,000,000 cells stays within 250 MiB; holding both took about 190.
    void aLargeFileStaysSmall()
    {
#if !defined(__SANITIZE_ADDRESS__)
        QSKIP("the heap is followed through AddressSanitizer's hooks");
#else
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lines.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        constexpr int rows = 50'000;
        constexpr int columns = 4;
        QByteArray text = "SKU,Qty,MRP,Name\n";
        for (int row = 0; row < rows; ++row)
            text += "1,2,3,4\n";
        QCOMPARE(file.write(text), text.size());
        QVERIFY(file.flush());
        file.close();
        ExcelToJson importer;
        importer.pick = [path]() -> QCoro::Task<std::optional<QString>> { co_return path; };
        // The reader's module and Qt's pools are made before the measure, and what the first
        // import left for the event loop to delete is deleted.
        QVERIFY(QCoro::waitFor(importer.convert()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        qsizetype kept = 0;
        const qint64 peak = HeapWatch::peakOf([&] {
            const std::optional<QList<ImportedSheet>> sheets = QCoro::waitFor(importer.convert());
            kept = sheets ? sheets->first().rows.size() : 0;
        });
        QCOMPARE(kept, qsizetype(rows));
        const double perCell = double(peak) / double(rows * columns);
        qInfo("%.1f bytes a cell at the peak", perCell);
        QVERIFY2(perCell <= 64, qPrintable(u"%1 bytes a cell at the peak"_s.arg(perCell)));
#endif
    }

    void failuresAndCancel()
    {
        ExcelToJson cancelled;
        cancelled.pick = &pickNothing;
        QVERIFY(!QCoro::waitFor(cancelled.convert()));

        QTemporaryDir dir;
        const QString broken = dir.filePath(u"broken.xlsx"_s);
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK\x03\x04 not really a workbook");
        file.close();
        ExcelToJson importer;
        importer.pick = [broken]() -> QCoro::Task<std::optional<QString>> { co_return broken; };
        const QString failure = QCoro::waitFor(failureOf(importer));
        QVERIFY2(failure.contains(u"broken.xlsx"_s), qPrintable(failure));

        QVERIFY_THROWS_EXCEPTION(ImportError, workbookToRecords(spreadsheet::Workbook()));
        QCOMPARE(spreadsheet::cellReference(9, 27), u"AB10"_s);
    }
};

ORVANE_TEST_MAIN(TestImportExcelHelper)

#include "tst_import_excel_helper.moc"
