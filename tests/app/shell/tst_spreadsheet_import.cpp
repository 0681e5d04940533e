#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/utils/export/xlsx_export.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Whether a library of that file name is mapped into this process.
bool mapped(const QByteArray &library)
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

std::optional<QList<ImportedSheet>> importFile(QString path)
{
    ExcelToJson importer;
    importer.pick = [path]() -> QCoro::Task<std::optional<QString>> { co_return path; };
    return QCoro::waitFor(importer.convert());
}

grid_export::ExportTable productsTable()
{
    using grid_export::ColumnKind;
    grid_export::ExportTable table;
    table.columns = {{u"SKU"_s, ColumnKind::text, {}},
                     {u"Name"_s, ColumnKind::text, {}},
                     {u"Sale Price"_s, ColumnKind::number, u"0.00"_s},
                     {u"Added"_s, ColumnKind::date, u"dd-MM-yyyy hh:mm"_s}};
    table.rows = {
        {{u"SKU-1"_s, u"Tea 250 g"_s, 120.5, QDateTime(QDate(2024, 4, 1), QTime(0, 18))}},
        {{u"SKU-2"_s, u"Sugar 1 kg"_s, 48.0, QDateTime(QDate(2024, 4, 2), QTime(17, 45))}},
    };
    return table;
}

} // namespace

// The import as the program runs it, linked as the program is: the readers in the module opened
// on the first import, in one process with the xlsx writer's module. QuaZip's zip code and the
// minizip under libxlsxwriter export functions of the same names; the program used to leave the
// import out because one library's calls went into the other's code.
class TestSpreadsheetImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void productsWrittenAndImportedInOneProgram()
    {
        QVERIFY(!mapped("libquazip"));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"products.xlsx"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(grid_export::writeXlsx(productsTable()));
        file.close();

        const std::optional<QList<ImportedSheet>> sheets = importFile(path);
        QVERIFY(sheets);
        QVERIFY(mapped("liborvane_sheet_reader.so"));
        QVERIFY(mapped("libquazip"));
        QVERIFY(mapped("libxlsxwriter"));
        const auto &rows = sheets->first().rows;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].keys(), (QStringList{u"SKU"_s, u"Name"_s, u"Sale Price"_s, u"Added"_s}));
        QCOMPARE(rows[0].value(u"Name"_s), QVariant(u"Tea 250 g"_s));
        QCOMPARE(rows[0].value(u"Sale Price"_s), QVariant(120.5));
        QCOMPARE(rows[0].value(u"Added"_s), QVariant(u"2024-04-01T00:18:00.000"_s));
        QCOMPARE(rows[1].value(u"SKU"_s), QVariant(u"SKU-2"_s));
        QCOMPARE(rows[1].value(u"Sale Price"_s), QVariant(qint64(48)));

        // Writing after the reader came in reaches the writer's own zip code too.
        QFile again(dir.filePath(u"again.xlsx"_s));
        QVERIFY(again.open(QIODevice::WriteOnly));
        again.write(grid_export::writeXlsx(productsTable()));
        again.close();
        const std::optional<QList<ImportedSheet>> reread = importFile(again.fileName());
        QVERIFY(reread);
        QCOMPARE(reread->first().rows, rows);
    }

    // The xls reader runs in a process of its own, this program started again, which must become
    // the reader through the module rather than start as itself.
    void legacyWorkbookInItsOwnProcess()
    {
        const std::optional<QList<ImportedSheet>> sheets =
            importFile(QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                           .filePath(u"tools/demo-server/samples/purchase-lines.xls"_s));
        QVERIFY(sheets);
        QCOMPARE(sheets->first().rows.size(), 3);
        QCOMPARE(sheets->first().rows.first().value(u"SKU"_s).toString(), u"SKU-1001"_s);
    }
};

ORVANE_TEST_MAIN(TestSpreadsheetImport)
#include "tst_spreadsheet_import.moc"
